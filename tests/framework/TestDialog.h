#pragma once
// A dialog on the test template that records what reaches its handlers.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>

#include "CComboBox.h"
#include "CDataExchange.h"
#include "CDialog.h"
#include "CEdit.h"
#include "CStatic.h"
#include "QtAccess.h"
#include "TestResources.h"

class TestDialog : public CDialog {
public:
    explicit TestDialog(UINT templateId = IDD_TEST) : CDialog(templateId) {}

    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    static const MessageMap* GetThisMessageMap() {
        static constexpr MessageMapEntry kEntries[] = {
            OnBnClicked<&TestDialog::OnPress>(IDC_T_PRESS),
            OnCbnSelChange<&TestDialog::OnListChange>(IDC_T_LIST),
            OnBnClicked<&TestDialog::OnListClicked>(IDC_T_LIST),
            OnControlRange<&TestDialog::OnEditChange>(EN_CHANGE, IDC_T_NAME, IDC_T_NAME),
            OnControlRange<&TestDialog::OnEditChange>(EN_CHANGE, IDC_T_NOTES, IDC_T_NOTES),
        };
        static constexpr MessageMap kMap{&CDialog::GetThisMessageMap, kEntries};
        return &kMap;
    }

    CEdit m_editName;
    CEdit m_editResult;
    CEdit m_editHidden;
    CStatic m_staticStatus;
    CComboBox m_comboList;
    std::string log;
    int exchanges = 0;
    BOOL initResult = TRUE;
    // What the press handler does beyond logging: destroy the window, after EndDialog with
    // this result when it is not 0.
    bool destroyOnPress = false;
    int endBeforeDestroy = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        CDialog::DoDataExchange(pDX);
        ++exchanges;
        DDX_Control(pDX, IDC_T_NAME, m_editName);
        DDX_Control(pDX, IDC_T_RESULT, m_editResult);
        DDX_Control(pDX, IDC_T_HIDDEN, m_editHidden);
        DDX_Control(pDX, IDC_T_STATUS, m_staticStatus);
        DDX_Control(pDX, IDC_T_LIST, m_comboList);
    }
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        log += "init;";
        return initResult;
    }
    void OnOK() override {
        log += "ok;";
        CDialog::OnOK();
    }
    void OnCancel() override {
        log += "cancel;";
        CDialog::OnCancel();
    }

private:
    void OnPress() {
        log += "press;";
        if (!destroyOnPress) return;
        if (endBeforeDestroy != 0) EndDialog(endBeforeDestroy);
        DestroyWindow();
    }
    void OnListChange() { log += "select" + std::to_string(m_comboList.GetCurSel()) + ";"; }
    void OnListClicked() { log += "wrong-notification;"; }
    void OnEditChange(UINT id) { log += "change" + std::to_string(id) + ";"; }
};

// Runs DoModal with `act` called on the modal window once its loop runs; a guard ends the
// dialog with -99 should the action fail to end it.
inline INT_PTR RunModal(CDialog& dialog, std::function<void(QWidget*)> act) {
    QTimer::singleShot(0, [act] { act(QtAccess::CurrentModalDialog()); });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&dialog] { dialog.EndDialog(-99); });
    guard.start(5000);
    return dialog.DoModal();
}

// The control widget of the dialog by number.
inline QWidget* Control(const CWnd& dialog, int id) {
    CWnd* control = dialog.GetDlgItem(id);
    return control ? QtAccess::WidgetOf(*control) : nullptr;
}
