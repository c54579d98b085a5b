#include "TuningDialDlg.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <utility>
#include <variant>

#include "CDC.h"
#include "CDataExchange.h"
#include "CFileDialog.h"
#include "CGdiObject.h"
#include "CString.h"
#include "CWinApp.h"
#include "MessageMap.h"
#include "PanelPress.h"
#include "WholeFileWrite.h"
#include "panels/PanelDescription.h"

static_assert(IDC_DIAL_INPUT_COUNT == lumbrel::kTuningDialInputCount);
static_assert(IDC_DIAL_RESULT_COUNT == lumbrel::kTuningDialFieldCount);

namespace {

// The larger side of a picture in logical units: fine enough for a hairline tick, small enough
// that no coordinate overflows.
constexpr double kDrawingUnits = 100000.0;
// Room between a frame and its picture, in pixels.
constexpr int kDrawingInset = 4;
// The smallest letters drawn on screen, in pixels (the font's em): a picture scaled down to
// fit its frame keeps its texts readable, where paper would have them at true size.
constexpr double kLeastLetterPixels = 10.0;
// An arc is drawn as straight pieces of at most this many degrees.
constexpr double kArcStepDegrees = 2.0;

constexpr std::size_t kLawPlace = static_cast<std::size_t>(lumbrel::TuningDialInput::kLaw);

constexpr const char* kSaveCaption = "Save Dial";
constexpr const char* kSaveFileName = "dial.svg";
constexpr const char* kSaveFilter = "SVG image|*.svg|";

UINT AlignOf(lumbrel::DialAnchor anchor) {
    switch (anchor) {
        case lumbrel::DialAnchor::kStart:
            return TA_LEFT;
        case lumbrel::DialAnchor::kMiddle:
            return TA_CENTER;
        case lumbrel::DialAnchor::kEnd:
            return TA_RIGHT;
    }
    return TA_LEFT;
}

}  // namespace

CTuningDialDlg::CTuningDialDlg(PanelTextKeeper& texts, CWnd* parent)
    : CDialog(IDD_TUNING_DIAL, parent), m_texts(texts) {}

CTuningDialDlg::~CTuningDialDlg() = default;

const MessageMap* CTuningDialDlg::GetMessageMap() const {
    using D = CTuningDialDlg;
    static constexpr MessageMapEntry kEntries[] = {
        OnWmPaint<&D::OnPaint>(),
        OnBnClicked<&D::OnCalculate>(IDC_DIAL_CALC),
        OnBnClicked<&D::OnSaveDial>(IDC_DIAL_SAVE),
        OnCommand<&D::OnHelp>(ID_HELP),
    };
    static constexpr MessageMap kMap{&CDialog::GetThisMessageMap, kEntries};
    return &kMap;
}

// F1 opens the help at the section that tells of this panel, not at the help's start.
void CTuningDialDlg::OnHelp() {
    const std::string section(lumbrel::Describe(lumbrel::PanelId::kTuningDial).help);
    AfxGetApp()->ShowHelpAt(section.c_str());
}

void CTuningDialDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    for (std::size_t place = 0; place < m_edits.size(); ++place) {
        const int id = IDC_DIAL_INPUT_FIRST + static_cast<int>(place);
        if (place == kLawPlace)
            DDX_Control(pDX, id, m_comboLaw);
        else
            DDX_Control(pDX, id, m_edits[place]);
    }
    for (std::size_t place = 0; place < m_results.size(); ++place)
        DDX_Control(pDX, IDC_DIAL_RESULT_FIRST + static_cast<int>(place), m_results[place]);
    DDX_Control(pDX, IDC_DIAL_CURVE, m_staticCurve);
    DDX_Control(pDX, IDC_DIAL_SCALE, m_staticScale);
    DDX_Control(pDX, IDC_DIAL_DRAWING_TEXT, m_staticDrawingText);
}

BOOL CTuningDialDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    for (int i = 0; i < lumbrel::kDialLawCount; ++i) {
        const std::string name(lumbrel::kDialLawNames[static_cast<std::size_t>(i)].name);
        m_comboLaw.InsertString(i, name.c_str());
    }
    m_comboLaw.SetCurSel(static_cast<int>(lumbrel::DialLaw::kStraightLineCapacitance));
    FillFromSources(*this, lumbrel::PanelId::kTuningDial, m_texts);
    ShowKeptChoices();
    return TRUE;  // the first tab stop, the inductance, takes the focus
}

// The fields that nothing fills (the law, Cmin, Stray, Span) are the user's own choices for
// the dial being made: they open as the dialog last left them, as they stay on the page.
void CTuningDialDlg::ShowKeptChoices() {
    const std::span<const lumbrel::PanelField> fields =
        lumbrel::Describe(lumbrel::PanelId::kTuningDial).fields;
    for (std::size_t place = 0; place < m_edits.size(); ++place) {
        if (!fields[place].typed || lumbrel::SourceOf(lumbrel::PanelId::kTuningDial, place))
            continue;
        const std::string kept = m_texts.ShownText(lumbrel::PanelId::kTuningDial, place);
        if (place != kLawPlace) {
            m_edits[place].SetWindowText(kept.c_str());
            continue;
        }
        lumbrel::DialLaw law{};
        if (lumbrel::ReadDialLaw(kept, law)) m_comboLaw.SetCurSel(static_cast<int>(law));
    }
}

// However it is closed, what its fields show is kept for its next opening.
void CTuningDialDlg::OnCancel() {
    m_texts.KeepTexts(lumbrel::PanelId::kTuningDial,
                      ShownPanelTexts(*this, lumbrel::PanelId::kTuningDial));
    CDialog::OnCancel();
}

void CTuningDialDlg::OnCalculate() {
    Calculate();
}

bool CTuningDialDlg::Calculate() {
    return PressShownPanel(*this, lumbrel::PanelId::kTuningDial, lumbrel::PanelPi(),
                           [this](const lumbrel::PanelAnswer& answer) { TakeFigures(answer); });
}

// A dial whose high end is out of reach still has figures: they are shown behind the message,
// as the range the dial covers with nothing added, the curve and the scale with them.
void CTuningDialDlg::TakeFigures(const lumbrel::PanelAnswer& answer) {
    // In the order the panel lists its pictures.
    const std::span<const lumbrel::Picture> pictures = answer.GetPictures();
    const auto dialPicture = [&](std::size_t place) {
        const auto* drawing =
            place < pictures.size() ? std::get_if<lumbrel::DialDrawing>(&pictures[place]) : nullptr;
        return drawing != nullptr ? *drawing : lumbrel::DialDrawing{};
    };
    m_curve = dialPicture(0);
    m_scale = dialPicture(1);
    const std::string said = m_curve.description + " " + m_scale.description;
    m_staticDrawingText.SetWindowText(said.c_str());
    Invalidate();
    m_texts.KeepTexts(lumbrel::PanelId::kTuningDial,
                      ShownPanelTexts(*this, lumbrel::PanelId::kTuningDial));
}

// The scale of the dial the fields give now, for paper: fields that give no dial save nothing,
// whatever dial was shown before.
void CTuningDialDlg::OnSaveDial() {
    if (!Calculate() || m_scale.IsEmpty()) return;
    const std::string svg = lumbrel::DialDrawingSvg(m_scale, lumbrel::DialSvgForm::kPrint);
    CFileDialog picker("svg", kSaveFileName, kSaveFilter, this);
    if (picker.DoModal() != IDOK) return;
    std::string reason;
    if (WriteWholeFile(picker.GetPathName(), svg, reason)) return;
    CString failed;
    failed.LoadString(IDS_DIAL_SAVE_FAILED);
    const std::string text =
        std::string(failed.GetString()) + " " + picker.GetPathName() + ": " + reason + ".";
    MessageBox(text.c_str(), kSaveCaption, MB_ICONERROR);
}

void CTuningDialDlg::OnPaint() {
    CPaintDC dc(this);
    if (!m_curve.IsEmpty()) Draw(dc, m_staticCurve, m_curve);
    if (!m_scale.IsEmpty()) Draw(dc, m_staticScale, m_scale);
}

// A picture in millimetres, scaled alike both ways to fill its frame and centred in it, every
// mark in the window's text colour.
void CTuningDialDlg::Draw(CDC& dc, const CStatic& frameControl,
                          const lumbrel::DialDrawing& drawing) const {
    CRect frame;
    frameControl.GetWindowRect(&frame);
    ScreenToClient(&frame);
    const double units = kDrawingUnits / std::max(drawing.width, drawing.height);
    const auto u = [units](double mm) { return static_cast<int>(std::lround(mm * units)); };
    const double roomWidth = frame.Width() - 2 * kDrawingInset;
    const double roomHeight = frame.Height() - 2 * kDrawingInset;
    if (roomWidth <= 0 || roomHeight <= 0) return;
    const double pixelsPerMm = std::min(roomWidth / drawing.width, roomHeight / drawing.height);
    const int viewWidth = std::max(1, static_cast<int>(std::lround(drawing.width * pixelsPerMm)));
    const int viewHeight = std::max(1, static_cast<int>(std::lround(drawing.height * pixelsPerMm)));
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(std::max(1, u(drawing.width)), std::max(1, u(drawing.height)));
    dc.SetViewportExt(viewWidth, viewHeight);
    dc.SetViewportOrg(frame.left + (frame.Width() - viewWidth) / 2,
                      frame.top + (frame.Height() - viewHeight) / 2);

    const COLORREF ink = GetSysColor(COLOR_WINDOWTEXT);
    // A stroke keeps its width where it is wider than a pixel; a finer one is a hairline.
    const auto strokeUnits = [&](lumbrel::DialInk kind) {
        const double mm = lumbrel::StrokeOf(kind);
        return mm * pixelsPerMm < 1.5 ? 0 : u(mm);
    };
    const auto withPen = [&](lumbrel::DialInk kind, bool dashed, const auto& draw) {
        CPen pen(dashed ? PS_DASH : PS_SOLID, strokeUnits(kind), ink);
        CPen* old = dc.SelectObject(&pen);
        draw();
        dc.SelectObject(old);
    };

    for (const lumbrel::DialArc& arc : drawing.arcs) {
        withPen(arc.ink, false, [&] {
            // Angles clockwise from straight up, on a screen whose y runs downwards.
            const auto at = [&](double degrees) {
                const double radians = degrees * 3.14159265358979323846 / 180.0;
                return std::pair{u(arc.cx + arc.radius * std::sin(radians)),
                                 u(arc.cy - arc.radius * std::cos(radians))};
            };
            const double sweep = arc.toDegrees - arc.fromDegrees;
            const int pieces =
                std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / kArcStepDegrees)));
            const auto [x0, y0] = at(arc.fromDegrees);
            dc.MoveTo(x0, y0);
            for (int i = 1; i <= pieces; ++i) {
                const auto [x, y] = at(arc.fromDegrees + sweep * i / pieces);
                dc.LineTo(x, y);
            }
        });
    }
    for (const lumbrel::DialLine& line : drawing.lines) {
        withPen(line.ink, false, [&] {
            dc.MoveTo(u(line.x1), u(line.y1));
            dc.LineTo(u(line.x2), u(line.y2));
        });
    }
    for (const lumbrel::DialPolyline& polyline : drawing.polylines) {
        if (polyline.points.empty()) continue;
        withPen(polyline.ink, !polyline.dashes.empty(), [&] {
            dc.MoveTo(u(polyline.points.front().x), u(polyline.points.front().y));
            for (const lumbrel::DialPoint& point : polyline.points)
                dc.LineTo(u(point.x), u(point.y));
        });
    }

    dc.SetTextColor(ink);
    for (const lumbrel::DialText& shown : drawing.texts) {
        LOGFONT letters;
        const double size = std::max(shown.size, kLeastLetterPixels / pixelsPerMm);
        letters.lfHeight = -std::max(1, u(size));
        letters.lfWeight = shown.bold ? 700 : FW_NORMAL;
        // Clockwise degrees in the drawing, counterclockwise tenths for the font.
        letters.lfEscapement = -static_cast<int>(std::lround(shown.rotation * 10.0));
        CFont font;
        font.CreateFontIndirect(&letters);
        CFont* oldFont = dc.SelectObject(&font);
        dc.SetTextAlign(AlignOf(shown.anchor) | TA_BASELINE);
        dc.TextOut(u(shown.x), u(shown.y), shown.text.c_str());
        dc.SelectObject(oldFont);
    }
}
