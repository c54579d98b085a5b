// The panels' click handlers: read the panel's fields, let calc/ decide, carry out its answer.

#include <array>
#include <string>

#include "LumbrelDlg.h"
#include "PanelOutcome.h"
#include "Solvers.h"
#include "WireGauge.h"
#include "resource.h"

namespace {

// One field text at a time passes through a buffer of this size.
using ScratchBuffer = std::array<char, 256>;

// 255 characters and the terminator; the tank panel has always read one character fewer.
constexpr int kReadCount = 256;
constexpr int kTankReadCount = 255;
static_assert(kReadCount <= static_cast<int>(ScratchBuffer{}.size()));

std::string ReadField(const CWnd& field, ScratchBuffer& buffer, int maxCount) {
    field.GetWindowText(buffer.data(), maxCount);
    return std::string(buffer.data());
}

// Each panel field's control, in the order of the panel's field enumeration. The resonance
// panel has always shown the pi it used in the coil panel's status box.
constexpr std::array<int, 4> kResonanceControls{IDC_RES_C, IDC_RES_L, IDC_RES_F, IDC_COIL_STATUS};
constexpr std::array<int, 3> kInductiveControls{IDC_XL_X, IDC_XL_L, IDC_XL_F};
constexpr std::array<int, 3> kCapacitiveControls{IDC_XC_X, IDC_XC_C, IDC_XC_F};
constexpr std::array<int, 3> kCoilControls{IDC_COIL_TURNS, IDC_COIL_LENGTH, IDC_COIL_STATUS};
constexpr std::array<int, 2> kTankControls{IDC_TANK_L, IDC_TANK_C2};

}  // namespace

template <class Outcome, class FieldControls>
void CCalculatorDlg::CarryOut(const Outcome& outcome, const FieldControls& controlOf) {
    if (outcome.IsMessage()) {
        const lumbrel::PanelMessage& message = outcome.GetMessage();
        MessageBox(message.text.c_str(), message.caption.c_str(), MB_ICONERROR);
        return;
    }
    for (const auto& write : outcome.GetWrites()) {
        const int id = controlOf.at(static_cast<std::size_t>(write.field));
        if (CWnd* field = ControlById(id)) field->SetWindowText(write.text.c_str());
    }
}

void CCalculatorDlg::OnCalcRes() {
    ScratchBuffer buffer{};
    const std::string c = ReadField(m_editResC, buffer, kReadCount);
    const std::string l = ReadField(m_editResL, buffer, kReadCount);
    const std::string f = ReadField(m_editResF, buffer, kReadCount);
    CarryOut(lumbrel::SolveResonance(c, l, f, m_pi), kResonanceControls);
}

void CCalculatorDlg::OnCalcXl() {
    ScratchBuffer buffer{};
    const std::string x = ReadField(m_editXlX, buffer, kReadCount);
    const std::string l = ReadField(m_editXlL, buffer, kReadCount);
    const std::string f = ReadField(m_editXlF, buffer, kReadCount);
    CarryOut(lumbrel::SolveInductiveReactance(x, l, f, m_pi), kInductiveControls);
}

void CCalculatorDlg::OnCalcXc() {
    ScratchBuffer buffer{};
    const std::string x = ReadField(m_editXcX, buffer, kReadCount);
    const std::string c = ReadField(m_editXcC, buffer, kReadCount);
    const std::string f = ReadField(m_editXcF, buffer, kReadCount);
    CarryOut(lumbrel::SolveCapacitiveReactance(x, c, f, m_pi), kCapacitiveControls);
}

void CCalculatorDlg::OnCalcCoil() {
    ScratchBuffer buffer{};
    const std::string inductance = ReadField(m_editCoilL, buffer, kReadCount);
    const std::string diameter = ReadField(m_editCoilDiameter, buffer, kReadCount);
    const std::string spacing = ReadField(m_editCoilSpacing, buffer, kReadCount);
    CarryOut(lumbrel::SolveCoil(inductance, diameter, spacing), kCoilControls);
}

void CCalculatorDlg::OnCalcTank() {
    ScratchBuffer buffer{};
    const std::string low = ReadField(m_editTankFLow, buffer, kTankReadCount);
    const std::string high = ReadField(m_editTankFHigh, buffer, kTankReadCount);
    const std::string c1 = ReadField(m_editTankC1, buffer, kTankReadCount);
    CarryOut(lumbrel::SolveTankCircuit(low, high, c1, m_pi), kTankControls);
}

void CCalculatorDlg::FillWireGaugeList() {
    for (int i = 0; i < static_cast<int>(lumbrel::WireDiameters.size()); ++i) {
        m_comboWireGauge.InsertString(i, lumbrel::WireGaugeText(i).c_str());
    }
    m_comboWireGauge.SetCurSel(lumbrel::kDefaultWireIndex);
    ShowWireDiameter(lumbrel::kDefaultWireIndex);
}

void CCalculatorDlg::ShowWireDiameter(int index) {
    // An index outside the table (the list answers CB_ERR when nothing is chosen) leaves
    // the field showing the last diameter rather than a blank that looks like a fault.
    if (index < 0 || index >= static_cast<int>(lumbrel::WireDiameters.size())) return;
    m_editWireDia.SetWindowText(lumbrel::WireDiameterText(index).c_str());
}

void CCalculatorDlg::OnWireSelChange() {
    ShowWireDiameter(m_comboWireGauge.GetCurSel());
}

void CCalculatorDlg::OnClrResL() {
    m_editResL.SetWindowText("");
}
void CCalculatorDlg::OnClrResC() {
    m_editResC.SetWindowText("");
}
void CCalculatorDlg::OnClrResF() {
    m_editResF.SetWindowText("");
}
void CCalculatorDlg::OnClrXlL() {
    m_editXlL.SetWindowText("");
}
void CCalculatorDlg::OnClrXlF() {
    m_editXlF.SetWindowText("");
}
void CCalculatorDlg::OnClrXlX() {
    m_editXlX.SetWindowText("");
}
void CCalculatorDlg::OnClrXcC() {
    m_editXcC.SetWindowText("");
}
void CCalculatorDlg::OnClrXcF() {
    m_editXcF.SetWindowText("");
}
void CCalculatorDlg::OnClrXcX() {
    m_editXcX.SetWindowText("");
}
void CCalculatorDlg::OnClrTankFLow() {
    m_editTankFLow.SetWindowText("");
}
void CCalculatorDlg::OnClrTankFHigh() {
    m_editTankFHigh.SetWindowText("");
}
void CCalculatorDlg::OnClrTankC1() {
    m_editTankC1.SetWindowText("");
}
void CCalculatorDlg::OnClrTankC2() {
    m_editTankC2.SetWindowText("");
}
void CCalculatorDlg::OnClrTankL() {
    m_editTankL.SetWindowText("");
}
