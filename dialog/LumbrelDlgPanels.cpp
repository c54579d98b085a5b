// The panels' click handlers: read the panel's fields, let calc/ decide, carry out its answer.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "CoilCheckDlg.h"
#include "LumbrelDlg.h"
#include "PanelControls.h"
#include "PanelDescription.h"
#include "TuningDialDlg.h"
#include "WireGauge.h"
#include "resource.h"

namespace {

// One field text at a time passes through a buffer of this size.
using ScratchBuffer = std::array<char, lumbrel::kFieldBufferSize>;

std::string ReadField(const CWnd& field, ScratchBuffer& buffer, int maxCount) {
    field.GetWindowText(buffer.data(), maxCount);
    return std::string(buffer.data());
}

}  // namespace

void CCalculatorDlg::PressPanel(lumbrel::PanelId panel) {
    const lumbrel::PanelDescription& described = lumbrel::Describe(panel);
    const std::span<const int> controls = PanelControls(panel);
    // The handler reads its fields in the panel's own order, which is not always the order
    // they are shown in.
    ScratchBuffer buffer{};
    std::array<std::string, 3> texts;
    std::array<std::string_view, 3> reads;
    for (std::size_t k = 0; k < described.readOrder.size() && k < texts.size(); ++k) {
        if (const CWnd* field = ControlById(controls[described.readOrder[k]])) {
            texts[k] = ReadField(*field, buffer, described.readCount);
        }
        reads[k] = texts[k];
    }
    const lumbrel::PanelAnswer answer =
        lumbrel::PressPanel(panel, std::span(reads).first(described.readOrder.size()), m_pi);
    if (answer.IsMessage()) {
        const lumbrel::PanelMessage& message = answer.GetMessage();
        MessageBox(message.text.c_str(), message.caption.c_str(), MB_ICONERROR);
        return;
    }
    for (const lumbrel::PanelAnswer::Write& write : answer.GetWrites()) {
        if (CWnd* field = ControlById(controls[write.field]))
            field->SetWindowText(write.text.c_str());
    }
}

void CCalculatorDlg::OnCalcRes() {
    PressPanel(lumbrel::PanelId::kResonance);
}

void CCalculatorDlg::OnCalcXl() {
    PressPanel(lumbrel::PanelId::kInductiveReactance);
}

void CCalculatorDlg::OnCalcXc() {
    PressPanel(lumbrel::PanelId::kCapacitiveReactance);
}

void CCalculatorDlg::OnCalcCoil() {
    PressPanel(lumbrel::PanelId::kCoil);
}

void CCalculatorDlg::OnCalcTank() {
    PressPanel(lumbrel::PanelId::kTank);
}

void CCalculatorDlg::OpenCoilCheck() {
    ScratchBuffer buffer{};
    const int count = static_cast<int>(buffer.size());
    // The coil's fields by the check's sources; the wire by the list's choice itself.
    const auto filled = [&](std::size_t place, CWnd& from) {
        const lumbrel::FieldSource* source = lumbrel::SourceOf(lumbrel::PanelId::kCoilCheck, place);
        return lumbrel::FilledText(*source, ReadField(from, buffer, count));
    };
    CCoilCheckDlg::Start start;
    start.turns = filled(0, m_staticCoilTurns);
    start.diameter = filled(1, m_editCoilDiameter);
    start.pitch = filled(2, m_editCoilSpacing);
    start.wireIndex = m_comboWireGauge.GetCurSel();
    start.target = filled(4, m_editCoilL);
    CCoilCheckDlg check(std::move(start), this);
    check.DoModal();
    if (!check.SelfCapacitanceText().empty()) m_checkSelfCapacitance = check.SelfCapacitanceText();
}

void CCalculatorDlg::OpenTuningDial() {
    ScratchBuffer buffer{};
    const int count = static_cast<int>(buffer.size());
    // Each field by its source: a field of this window, or the Coil Check's last figure.
    CTuningDialDlg::Start start;
    for (std::size_t place = 0; place < start.size(); ++place) {
        const lumbrel::FieldSource* source =
            lumbrel::SourceOf(lumbrel::PanelId::kTuningDial, place);
        if (source == nullptr) continue;
        if (source->fromPanel == lumbrel::PanelId::kCoilCheck) {
            start[place] = lumbrel::FilledText(*source, m_checkSelfCapacitance);
            continue;
        }
        const std::span<const int> controls = PanelControls(source->fromPanel);
        const CWnd* from = source->fromPlace < controls.size()
                               ? ControlById(controls[source->fromPlace])
                               : nullptr;
        if (from != nullptr)
            start[place] = lumbrel::FilledText(*source, ReadField(*from, buffer, count));
    }
    CTuningDialDlg dial(std::move(start), this);
    dial.DoModal();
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
