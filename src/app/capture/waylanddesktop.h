#pragma once
// A connection of the program's own to the Wayland compositor (WAYLAND_DISPLAY), also when Qt
// runs on X11 under XWayland: what each output is (its place in the compositor's layout and
// its own pixels, which Qt's screens do not tell at fractional scales nor under XWayland),
// and, where the compositor offers wlr-screencopy (wlroots: sway and others), a copy of one
// output in its own pixels. Every wait on the compositor is bounded.
#include "app/capture/monitorlayout.h"

#include <QImage>
#include <QList>
#include <memory>

class WaylandDesktop {
public:
    // Connects and reads the outputs; isConnected() is false where there is no compositor.
    explicit WaylandDesktop(int timeoutMs = 5000);
    ~WaylandDesktop();
    WaylandDesktop(const WaylandDesktop&) = delete;
    WaylandDesktop& operator=(const WaylandDesktop&) = delete;

    bool isConnected() const;
    // In the compositor's order; empty when they could not be read.
    QList<WaylandOutput> outputs() const;
    bool offersScreencopy() const;
    // The output of that name (else at that place in the layout) in its own pixels, as it is
    // shown (turned and flipped as the output is); null when the compositor offers no
    // screencopy, refuses it, or gives pixels of a layout this does not read.
    QImage copyOutput(const WaylandOutput& which);

    struct State;

private:
    std::unique_ptr<State> m_state;
};
