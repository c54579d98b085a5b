#pragma once
// The Tuning Dial dialog: where each frequency lies on a tuning dial, opened from the main
// window's system menu. It only moves texts between its controls and the dial in calc/, draws
// the dial's two pictures, and saves the dial scale to print.

#include <array>
#include <string>

#include "AfxTypes.h"
#include "CComboBox.h"
#include "CDialog.h"
#include "CEdit.h"
#include "CStatic.h"
#include "DialDrawing.h"
#include "TuningDial.h"
#include "resource.h"

class CDC;

class CTuningDialDlg : public CDialog {
public:
    // What each typed field shows on opening, in the dial's order of its fields; the law's is
    // a law's code or name, blank for the first law.
    using Start = std::array<std::string, lumbrel::kTuningDialInputCount>;

    explicit CTuningDialDlg(Start start, CWnd* parent = nullptr);
    ~CTuningDialDlg() override;

    const MessageMap* GetMessageMap() const override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    void OnCalculate();
    // Shows what the fields give, and whether that is a dial (with or without a message).
    bool Calculate();
    void OnSaveDial();
    void OnPaint();
    void Draw(CDC& dc, const CStatic& frame, const lumbrel::DialDrawing& drawing) const;

    Start m_start;
    lumbrel::DialDrawing m_curve;
    lumbrel::DialDrawing m_scale;
    std::array<CEdit, IDC_DIAL_INPUT_COUNT> m_edits;  // the law's place holds the list instead
    CComboBox m_comboLaw;
    std::array<CEdit, IDC_DIAL_RESULT_COUNT> m_results;
    CStatic m_staticCurve;
    CStatic m_staticScale;
    CStatic m_staticDrawingText;
};
