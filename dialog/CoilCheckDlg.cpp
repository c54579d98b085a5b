#include "CoilCheckDlg.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <utility>
#include <variant>

#include "CDC.h"
#include "CDataExchange.h"
#include "CGdiObject.h"
#include "CWinApp.h"
#include "MessageMap.h"
#include "PanelControls.h"
#include "PanelPress.h"
#include "check/CoilCheck.h"
#include "panels/PanelDescription.h"
#include "resource.h"
#include "solvers/WireGauge.h"

static_assert(IDC_CHECK_RESULT_COUNT == lumbrel::kCoilCheckFieldCount);

namespace {

// The drawing's larger side in logical units: fine enough that a thin wire keeps its true
// thickness, small enough that no coordinate overflows, whatever the coil's size.
constexpr double kDrawingUnits = 100000.0;
// Room between the frame and the drawing, in pixels.
constexpr int kDrawingInset = 4;

constexpr COLORREF kCopper = RGB(0xC4, 0x6F, 0x1D);
constexpr COLORREF kOverlap = RGB(0xD2, 0x1F, 0x1F);

// The check's controls, from the lowest number to the highest: a change of any of them is
// heard, and the panel's description says which are the fields a check reads.
constexpr std::span<const int> kCheckControls =
    ControlsShowing(lumbrel::PanelId::kCoilCheck).controls;
constexpr int kFirstCheckControl = std::ranges::min(kCheckControls);
constexpr int kLastCheckControl = std::ranges::max(kCheckControls);

// Whether `id` shows a field that the user types (or picks) and a check reads.
bool IsTypedField(UINT id) {
    const std::span<const lumbrel::PanelField> fields =
        lumbrel::Describe(lumbrel::PanelId::kCoilCheck).fields;
    for (std::size_t place = 0; place < fields.size() && place < kCheckControls.size(); ++place) {
        if (kCheckControls[place] == static_cast<int>(id)) return fields[place].typed;
    }
    return false;
}

UINT AlignOf(lumbrel::CoilDrawingAnchor anchor) {
    return anchor == lumbrel::CoilDrawingAnchor::kMiddle ? TA_CENTER : TA_LEFT;
}

}  // namespace

CCoilCheckDlg::CCoilCheckDlg(PanelTextKeeper& texts, CWnd* parent)
    : CDialog(IDD_COIL_CHECK, parent), m_texts(texts) {}

CCoilCheckDlg::~CCoilCheckDlg() = default;

const MessageMap* CCoilCheckDlg::GetMessageMap() const {
    using D = CCoilCheckDlg;
    static constexpr MessageMapEntry kEntries[] = {
        OnWmPaint<&D::OnPaint>(),
        OnBnClicked<&D::OnCheck>(IDC_CHECK_CALC),
        OnCommand<&D::OnHelp>(ID_HELP),
        // Typed, picked from the list, or typed into the list's edit part.
        OnControlRange<&D::OnFieldChange>(EN_CHANGE, kFirstCheckControl, kLastCheckControl),
        OnControlRange<&D::OnFieldChange>(CBN_SELCHANGE, kFirstCheckControl, kLastCheckControl),
        OnControlRange<&D::OnFieldChange>(CBN_EDITCHANGE, kFirstCheckControl, kLastCheckControl),
    };
    static constexpr MessageMap kMap{&CDialog::GetThisMessageMap, kEntries};
    return &kMap;
}

// F1 opens the help at the section that tells of this panel, not at the help's start.
void CCoilCheckDlg::OnHelp() {
    const std::string section(lumbrel::Describe(lumbrel::PanelId::kCoilCheck).help);
    AfxGetApp()->ShowHelpAt(section.c_str());
}

void CCoilCheckDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CHECK_TURNS, m_editTurns);
    DDX_Control(pDX, IDC_CHECK_DIAMETER, m_editDiameter);
    DDX_Control(pDX, IDC_CHECK_PITCH, m_editPitch);
    DDX_Control(pDX, IDC_CHECK_WIRE, m_comboWire);
    DDX_Control(pDX, IDC_CHECK_TARGET, m_editTarget);
    for (std::size_t place = 0; place < m_results.size(); ++place)
        DDX_Control(pDX, IDC_CHECK_RESULT_FIRST + static_cast<int>(place), m_results[place]);
    DDX_Control(pDX, IDC_CHECK_DRAWING, m_staticDrawing);
    DDX_Control(pDX, IDC_CHECK_DRAWING_TEXT, m_staticDrawingText);
}

BOOL CCoilCheckDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    for (int i = 0; i < static_cast<int>(lumbrel::WireDiameters.size()); ++i)
        m_comboWire.InsertString(i, lumbrel::WireGaugeText(i).c_str());
    FillFromSources(*this, lumbrel::PanelId::kCoilCheck, m_texts);
    PickTheWireItsTextNames();
    m_staticDrawingText.SetWindowText(lumbrel::kCoilDrawingNone);
    return TRUE;  // the first tab stop, Turns, takes the focus
}

void CCoilCheckDlg::OnCheck() {
    PickTheWireItsTextNames();
    PressShownPanel(*this, lumbrel::PanelId::kCoilCheck, lumbrel::PanelPi(),
                    [this](const lumbrel::PanelAnswer& answer) { TakeFigures(answer); });
}

// The wire is what the box shows, typed or picked: a text that names an entry picks it (and
// the box shows it as the list writes it), any other is no wire at all.
void CCoilCheckDlg::PickTheWireItsTextNames() {
    std::array<char, lumbrel::kFieldBufferSize> buffer{};
    m_comboWire.GetWindowText(buffer.data(), static_cast<int>(buffer.size()));
    const int wire = lumbrel::WireIndexOfText(buffer.data());
    if (wire >= 0 && wire != m_comboWire.GetCurSel()) m_comboWire.SetCurSel(wire);
}

// A coil whose turns overlap still has figures and a picture: they are shown behind the
// message, so that the overlap is in view while the message explains it.
void CCoilCheckDlg::TakeFigures(const lumbrel::PanelAnswer& answer) {
    const std::span<const lumbrel::Picture> pictures = answer.GetPictures();
    const auto* drawing =
        pictures.empty() ? nullptr : std::get_if<lumbrel::CoilDrawing>(&pictures.front());
    m_drawing = drawing != nullptr ? *drawing : lumbrel::CoilDrawing{};
    m_staticDrawingText.SetWindowText(m_drawing.description.c_str());
    Invalidate();
    m_texts.KeepTexts(lumbrel::PanelId::kCoilCheck,
                      ShownPanelTexts(*this, lumbrel::PanelId::kCoilCheck));
}

// The figures and the drawing belong to the fields they were checked from: a change of any
// field a check reads, whichever it is, takes them away until the next check.
void CCoilCheckDlg::OnFieldChange(UINT id) {
    if (!IsTypedField(id)) return;
    const std::span<const lumbrel::PanelField> fields =
        lumbrel::Describe(lumbrel::PanelId::kCoilCheck).fields;
    for (std::size_t place = 0; place < fields.size() && place < kCheckControls.size(); ++place) {
        if (fields[place].typed) continue;
        CWnd* result = GetDlgItem(kCheckControls[place]);
        if (result != nullptr) result->SetWindowText("");
    }
    m_drawing = {};
    m_staticDrawingText.SetWindowText("");
    Invalidate();
}

void CCoilCheckDlg::OnPaint() {
    CPaintDC dc(this);
    if (m_drawing.IsEmpty()) return;
    CRect frame;
    m_staticDrawing.GetWindowRect(&frame);
    ScreenToClient(&frame);
    DrawCoil(dc, frame);
}

// The check's picture, scaled alike both ways to fill the frame and centred in it.
void CCoilCheckDlg::DrawCoil(CDC& dc, const CRect& frame) const {
    const lumbrel::CoilDrawing& drawing = m_drawing;
    const double units = kDrawingUnits / std::max(drawing.width, drawing.height);
    const auto u = [units](double inches) { return static_cast<int>(std::lround(inches * units)); };
    const double roomWidth = frame.Width() - 2 * kDrawingInset;
    const double roomHeight = frame.Height() - 2 * kDrawingInset;
    if (roomWidth <= 0 || roomHeight <= 0) return;
    const double pixelsPerInch = std::min(roomWidth / drawing.width, roomHeight / drawing.height);
    const int viewWidth = std::max(1, static_cast<int>(std::lround(drawing.width * pixelsPerInch)));
    const int viewHeight =
        std::max(1, static_cast<int>(std::lround(drawing.height * pixelsPerInch)));
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(std::max(1, u(drawing.width)), std::max(1, u(drawing.height)));
    dc.SetViewportExt(viewWidth, viewHeight);
    dc.SetViewportOrg(frame.left + (frame.Width() - viewWidth) / 2,
                      frame.top + (frame.Height() - viewHeight) / 2);

    const COLORREF ink = GetSysColor(COLOR_WINDOWTEXT);
    CPen outline(PS_SOLID, 0, ink);
    CPen dashed(PS_DASH, 0, ink);
    CPen none(PS_NULL, 0, ink);
    // Two pixels wide at the drawn scale.
    CPen overlapOutline(PS_SOLID, std::max(1, u(2.0 / pixelsPerInch)), kOverlap);
    CBrush formerFill(GetSysColor(COLOR_3DLIGHT));
    CBrush enamel(ink);
    CBrush copper(kCopper);
    CBrush overlapHatch(HS_DIAGCROSS, kOverlap);
    CBrush hollow;  // never created: no fill

    CPen* oldPen = dc.SelectObject(&outline);
    CBrush* oldBrush = dc.SelectObject(&formerFill);
    const lumbrel::CoilDrawingRectangle& former = drawing.former;
    dc.Rectangle(u(former.x), u(former.y), u(former.x + former.width), u(former.y + former.height));
    dc.SelectObject(&dashed);
    dc.MoveTo(u(former.x), u(drawing.axisY));
    dc.LineTo(u(former.x + former.width), u(drawing.axisY));

    // Each cut of a wire: the enamel and the copper inside it. An overlapping turn is red,
    // hatched and outlined over its copper, so that where turns cut into each other the red
    // lines cross.
    const auto circle = [&dc, &u](double x, double y, double radius) {
        dc.Ellipse(u(x - radius), u(y - radius), u(x + radius), u(y + radius));
    };
    const auto wireCut = [&](const lumbrel::CoilDrawingWireCut& cut) {
        dc.SelectObject(&none);
        if (cut.overlaps) {
            dc.SelectObject(&copper);
            circle(cut.x, cut.y, cut.bareRadius);
            dc.SelectObject(&overlapOutline);
            dc.SelectObject(&overlapHatch);
            circle(cut.x, cut.y, cut.radius);
        } else {
            dc.SelectObject(&enamel);
            circle(cut.x, cut.y, cut.radius);
            dc.SelectObject(&copper);
            circle(cut.x, cut.y, cut.bareRadius);
        }
    };
    for (const lumbrel::CoilDrawingTurn& turn : drawing.turns) {
        wireCut({turn.x, turn.yAbove, turn.radius, turn.bareRadius, turn.overlaps});
        wireCut({turn.xBelow, turn.yBelow, turn.radius, turn.bareRadius, turn.overlaps});
    }

    dc.SelectObject(&outline);
    // Two slanted strokes from top to bottom: a length left out of the picture.
    const double half = drawing.fontSize / 2.0;
    const auto strokes = [&](double x, double top, double bottom) {
        for (const double dx : {-half / 2.0, half / 2.0}) {
            dc.MoveTo(u(x + dx - half / 2.0), u(top));
            dc.LineTo(u(x + dx + half / 2.0), u(bottom));
        }
    };
    if (drawing.broken) {
        strokes(drawing.breakX, drawing.breakTop, drawing.breakBottom);
    }

    LOGFONT letters;
    letters.lfHeight = -std::max(1, u(drawing.fontSize));
    CFont font;
    font.CreateFontIndirect(&letters);
    CFont* oldFont = dc.SelectObject(&font);
    dc.SetTextColor(ink);
    const auto text = [&dc, &u](const lumbrel::CoilDrawingText& shown) {
        dc.SetTextAlign(AlignOf(shown.anchor) | TA_BASELINE);
        dc.TextOut(u(shown.x), u(shown.y), shown.text.c_str());
    };
    const double tick = drawing.fontSize / 3.0;
    const auto dimension = [&](const lumbrel::CoilDrawingDimension& mark) {
        dc.MoveTo(u(mark.x1), u(mark.y1));
        dc.LineTo(u(mark.x2), u(mark.y2));
        // Ticks across each end.
        const bool horizontal = mark.y1 == mark.y2;
        for (const auto& [x, y] : {std::pair{mark.x1, mark.y1}, std::pair{mark.x2, mark.y2}}) {
            dc.MoveTo(u(horizontal ? x : x - tick), u(horizontal ? y - tick : y));
            dc.LineTo(u(horizontal ? x : x + tick), u(horizontal ? y + tick : y));
        }
        text({mark.labelX, mark.labelY, mark.label, mark.anchor});
    };
    dimension(drawing.length);
    dimension(drawing.diameter);

    const lumbrel::CoilDrawingDetail& detail = drawing.detail;
    dc.SelectObject(&hollow);
    circle(detail.markX, detail.markY, detail.markRadius);
    text(detail.markLetter);
    dc.SelectObject(&formerFill);
    const lumbrel::CoilDrawingRectangle& strip = detail.former;
    dc.Rectangle(u(strip.x), u(strip.y), u(strip.x + strip.width), u(strip.y + strip.height));
    for (const lumbrel::CoilDrawingWireCut& cut : detail.wires) wireCut(cut);
    dc.SelectObject(&outline);
    if (detail.pitchBroken) {
        strokes(detail.breakX, detail.breakTop, detail.breakBottom);
    }
    for (const lumbrel::CoilDrawingDimension& mark : detail.dimensions) dimension(mark);
    text(detail.title);
    dc.SelectObject(oldFont);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}
