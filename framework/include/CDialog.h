#pragma once
// A dialog made from a template resource: modal through DoModal, modeless through Create.

#include "AfxTypes.h"
#include "CWnd.h"

class CDataExchange;

class CDialog : public CWnd {
public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    // Creates the window from the template, runs OnInitDialog, shows it and runs a modal
    // loop until EndDialog; the window is destroyed before it returns. -1 when the template
    // cannot be found.
    virtual INT_PTR DoModal();

    // Creates the window without a modal loop (for windows that stay open beside others).
    BOOL Create(UINT templateId, CWnd* parent = nullptr);
    BOOL DestroyWindow();

    void EndDialog(int result);
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    const MessageMap* GetMessageMap() const override;
    static const MessageMap* GetThisMessageMap();

protected:
    // Virtuals you may override.
    virtual BOOL OnInitDialog();  // calls UpdateData(FALSE); TRUE gives the first tab stop focus
    virtual void OnOK();          // UpdateData(TRUE), then EndDialog(IDOK)
    virtual void OnCancel();      // EndDialog(IDCANCEL)
    virtual void DoDataExchange(CDataExchange* pDX);

private:
    friend class DialogDriver;  // the layer's platform side calls the virtuals above
    void OnOKCommand() { OnOK(); }
    void OnCancelCommand() { OnCancel(); }

    UINT m_templateId;
    CWnd* m_pParentWnd;
};
