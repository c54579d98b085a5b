#pragma once
// The help window: the program's help text (FindHelpResource) in a read-only browser, in a
// window of its own beside the calculator. It is modeless, so the calculator keeps taking
// input while it is open, and there is never more than one. Private to the layer (and its
// tests).

#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

// Opens the help beside `owner`, the window it was asked from, as a window that belongs to it
// (centred on the primary screen, on its own, when there is none); or raises and activates
// the help already open, wherever it is. With a `section`, the name of one of the help's
// anchors, the help is shown from there, as a link to it would; without one, an open help stays
// where its reader left it. Returns the help's window.
QWidget* ShowHelpWindow(QWidget* owner, const QString& section = QString());

// Where a window of frame size `size` goes beside the frame `owner`, inside `available`: to the
// right when it fits there, else to the left; else narrowed to the roomier side, down to
// `minimumWidth`; else on the roomier side over the owner's edge, still inside `available`.
// Its top is the owner's, moved down or up as little as keeps it inside `available`.
QRect PlaceBeside(const QRect& owner, const QSize& size, int minimumWidth, const QRect& available);

// Pixels between the owner's frame and the help's when they stand side by side.
inline constexpr int kHelpWindowGap = 8;
