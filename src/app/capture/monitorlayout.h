#pragma once
// Where the monitors lie on the desktop and how many pixels each has: what a picture of the
// whole desktop is cut by.
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

// One monitor as Qt lists it.
struct ScreenReport {
    QString name;
    QRect geometry;  // Qt's logical coordinates
    qreal ratio = 1; // Qt's device pixel ratio
};

// One output as the Wayland compositor describes it.
struct WaylandOutput {
    QString name;
    QRect logical;      // its place and size in the compositor's layout
    QSize devicePixels; // its current mode, turned as the output is turned
};

struct LaidOutMonitor {
    QString name;
    QRect geometry; // in the desktop's layout: the compositor's when known, else Qt's
    QSize devicePixels;
    // Told by the compositor. Otherwise Qt's size times its ratio, which is too large where
    // Qt's size is already in pixels (GNOME's physical layout): a picture that shows the
    // monitor smaller then has the last word.
    bool devicePixelsKnown = false;
};

struct MonitorLayout {
    // Qt's screens in Qt's order (the monitor menu's numbers), then any output Qt does not list.
    QList<LaidOutMonitor> monitors;
};

// Qt's screens alone.
MonitorLayout layoutOfScreens(const QList<ScreenReport>& screens);
// Qt's screens placed and sized by the compositor's outputs: each screen takes the output of
// its name, else the one at its top left corner (X11 under XWayland names outputs its own
// way), else the one at its place in the list.
MonitorLayout layoutOfScreens(const QList<ScreenReport>& screens,
                              const QList<WaylandOutput>& outputs);
