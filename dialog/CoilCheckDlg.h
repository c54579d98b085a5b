#pragma once
// The Coil Check dialog: a coil as it will really be wound, opened from the main window's
// system menu. It only moves texts between its controls and the check in calc/, and draws the
// check's picture to scale.

#include <array>
#include <string>

#include "AfxTypes.h"
#include "CComboBox.h"
#include "CDialog.h"
#include "CEdit.h"
#include "CStatic.h"
#include "CoilDrawing.h"

class CDC;

class CCoilCheckDlg : public CDialog {
public:
    // What the fields show on opening: the coil panel's last answer, the wire list's choice and
    // the inductance the coil panel was asked for.
    struct Start {
        std::string turns;
        std::string diameter;
        std::string pitch;
        int wireIndex = 0;
        std::string target;
    };

    explicit CCoilCheckDlg(Start start, CWnd* parent = nullptr);
    ~CCoilCheckDlg() override;

    const MessageMap* GetMessageMap() const override;

    // The coil's self-capacitance as the last check wrote it; empty before any check.
    const std::string& SelfCapacitanceText() const { return m_selfCapacitance; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    void OnCheck();
    void OnFieldChange(UINT id);
    void OnPaint();
    void DrawCoil(CDC& dc, const CRect& frame) const;

    Start m_start;
    std::string m_selfCapacitance;
    lumbrel::CoilDrawing m_drawing;
    CEdit m_editTurns;
    CEdit m_editDiameter;
    CEdit m_editPitch;
    CComboBox m_comboWire;
    CEdit m_editTarget;
    std::array<CEdit, 10> m_results;
    CStatic m_staticDrawing;
    CStatic m_staticDrawingText;
};
