/*
 * Opens a private connection to the compositor and binds the outputs, xdg-output manager,
 * screencopy manager and shared memory it advertises. Two roundtrips read each output's mode,
 * transform, scale, name and logical place. outputs() turns what was read into each output's
 * logical rectangle and its pixel size as shown. copyOutput() finds the asked output again, waits
 * for the compositor's buffer offer, backs a buffer with memory the returned QImage keeps mapped,
 * waits for the copy and turns the picture upright. Every wait goes through dispatchUntil, bounded
 * by the timeout, and State owns every proxy until it disconnects.
 */
#include "app/capture/waylanddesktop.h"

#include "app/capture/picturemapping.h"
#include "app/capture/waylandprotocols.h"

#include <QElapsedTimer>
#include <QTransform>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

// The highest versions bound; a compositor that advertises less is bound at its own version (see
// `bind` in onGlobal).
constexpr uint32_t kOutputVersion = 4;
constexpr uint32_t kXdgOutputVersion = 3;
constexpr uint32_t kScreencopyVersion = 3;

// One wl_output and what its events told; `desktop` points back to the state that owns it.
struct Output {
    WaylandDesktop::State* desktop = nullptr;
    uint32_t globalName = 0;
    wl_output* output = nullptr;
    zxdg_output_v1* xdgOutput = nullptr;
    QString name;
    QPoint position; // wl_output's, where there is no xdg-output
    int32_t transform = WL_OUTPUT_TRANSFORM_NORMAL;
    int32_t scale = 1;
    QSize mode;
    // Set only by xdg-output events; `logicalKnown` turns true once a logical size has arrived.
    QPoint logicalPosition;
    QSize logicalSize;
    bool logicalKnown = false;
};

bool turnedSideways(int32_t transform) {
    return transform % 2 == 1; // 90 and 270, flipped or not
}

// What the output shows from the buffer the compositor copies: turned as the output is.
QTransform shownAs(int32_t transform) {
    // For example, transform 5 (flipped, 90) takes case 1, a turn of -90 degrees, and then gets
    // the mirror below.
    QTransform turn;
    switch (transform % 4) {
    case 1:
        turn.rotate(-90);
        break;
    case 2:
        turn.rotate(180);
        break;
    case 3:
        turn.rotate(90);
        break;
    default:
        break;
    }
    // QTransform applies the left factor of a product first, so the buffer is mirrored in x before
    // it is turned.
    if (transform >= WL_OUTPUT_TRANSFORM_FLIPPED)
        turn = QTransform::fromScale(-1, 1) * turn;
    return turn;
}

} // namespace

struct WaylandDesktop::State {
    // Overwritten by the constructor; each dispatchUntil call gets this whole budget anew.
    int timeoutMs = 5000;
    wl_display* display = nullptr;
    wl_registry* registry = nullptr;
    wl_shm* shm = nullptr;
    zxdg_output_manager_v1* xdgOutputManager = nullptr;
    zwlr_screencopy_manager_v1* screencopy = nullptr;
    std::vector<std::unique_ptr<Output>> outputs;

    // Dispatches the compositor's events until `done` holds; false on an error or when the
    // time is up.
    template <class Done> bool dispatchUntil(Done done) {
        // Follows libwayland's prepare/read sequence. Queued events are dispatched first, and
        // prepare_read is retried until the queue is empty. Every prepared read then ends in
        // either read_events or cancel_read, as libwayland requires of a thread that prepared one.
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (wl_display_dispatch_pending(display) < 0)
                return false;
            // Checked again because dispatching may just have met the condition; polling then
            // would wait for events that may never come.
            if (done())
                break;
            while (wl_display_prepare_read(display) != 0)
                if (wl_display_dispatch_pending(display) < 0)
                    return false;
            // EAGAIN only means the socket was full; what is left is sent by a later flush.
            if (wl_display_flush(display) < 0 && errno != EAGAIN) {
                wl_display_cancel_read(display);
                return false;
            }
            // One budget covers the whole wait, not each poll. For example, with 5000 ms and 4800
            // already spent, poll waits at most 200 ms.
            const qint64 left = timeoutMs - clock.elapsed();
            pollfd socket{wl_display_get_fd(display), POLLIN, 0};
            // Zero from poll is the timeout and below zero an error; either one ends the prepared
            // read by cancelling it.
            if (left <= 0 || poll(&socket, 1, int(left)) <= 0) {
                wl_display_cancel_read(display);
                return false;
            }
            if (wl_display_read_events(display) < 0)
                return false;
        }
        return true;
    }

    bool roundtrip() {
        // The sync callback fires only after the compositor has handled every earlier request, so
        // once `done` is set, all the events those requests caused have been dispatched.
        bool done = false;
        static const wl_callback_listener listener = {
            [](void* data, wl_callback*, uint32_t) { *static_cast<bool*>(data) = true; }};
        wl_callback* callback = wl_display_sync(display);
        wl_callback_add_listener(callback, &listener, &done);
        const bool answered = dispatchUntil([&] { return done; });
        wl_callback_destroy(callback);
        return answered;
    }

    static void onGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface,
                         uint32_t version) {
        auto* state = static_cast<State*>(data);
        // Binds at the lower of the advertised and supported versions. For example, a wl_output
        // advertised at 2 stays at 2, which the destructor checks before sending release.
        const auto bind = [&](const wl_interface* kind, uint32_t supported) {
            return wl_registry_bind(registry, name, kind, std::min(version, supported));
        };
        if (std::strcmp(interface, wl_output_interface.name) == 0) {
            auto output = std::make_unique<Output>();
            output->desktop = state;
            output->globalName = name;
            output->output = static_cast<wl_output*>(bind(&wl_output_interface, kOutputVersion));
            wl_output_add_listener(output->output, &outputListener, output.get());
            state->outputs.push_back(std::move(output));
        } else if (std::strcmp(interface, zxdg_output_manager_v1_interface.name) == 0) {
            state->xdgOutputManager = static_cast<zxdg_output_manager_v1*>(
                bind(&zxdg_output_manager_v1_interface, kXdgOutputVersion));
        } else if (std::strcmp(interface, zwlr_screencopy_manager_v1_interface.name) == 0) {
            state->screencopy = static_cast<zwlr_screencopy_manager_v1*>(
                bind(&zwlr_screencopy_manager_v1_interface, kScreencopyVersion));
        } else if (std::strcmp(interface, wl_shm_interface.name) == 0) {
            state->shm = static_cast<wl_shm*>(bind(&wl_shm_interface, 1));
        }
    }

    // Removed globals are ignored; an output that goes away meanwhile stays in `outputs`.
    static void onGlobalRemoved(void*, wl_registry*, uint32_t) {}

    static constexpr wl_registry_listener registryListener = {onGlobal, onGlobalRemoved};

    static constexpr wl_output_listener outputListener = {
        // geometry
        [](void* data, wl_output*, int32_t x, int32_t y, int32_t, int32_t, int32_t, const char*,
           const char*, int32_t transform) {
            auto* output = static_cast<Output*>(data);
            output->position = QPoint(x, y);
            output->transform = transform;
        },
        // mode
        [](void* data, wl_output*, uint32_t flags, int32_t width, int32_t height, int32_t) {
            // Only the current mode counts; the other modes an output lists are ignored.
            if (flags & WL_OUTPUT_MODE_CURRENT)
                static_cast<Output*>(data)->mode = QSize(width, height);
        },
        [](void*, wl_output*) {}, // done
        [](void* data, wl_output*, int32_t factor) { static_cast<Output*>(data)->scale = factor; },
        // name
        [](void* data, wl_output*, const char* name) {
            auto* output = static_cast<Output*>(data);
            // wl_output's name fills in only when none is known, while xdg-output's name always
            // overwrites, so xdg-output wins whichever arrives first.
            if (output->name.isEmpty())
                output->name = QString::fromUtf8(name);
        },
        [](void*, wl_output*, const char*) {}, // description
    };

    static constexpr XdgOutputListener xdgOutputListener = {
        [](void* data, zxdg_output_v1*, int32_t x, int32_t y) {
            static_cast<Output*>(data)->logicalPosition = QPoint(x, y);
        },
        [](void* data, zxdg_output_v1*, int32_t width, int32_t height) {
            auto* output = static_cast<Output*>(data);
            output->logicalSize = QSize(width, height);
            output->logicalKnown = true;
        },
        [](void*, zxdg_output_v1*) {},
        [](void* data, zxdg_output_v1*, const char* name) {
            static_cast<Output*>(data)->name = QString::fromUtf8(name);
        },
        [](void*, zxdg_output_v1*, const char*) {},
    };

    // Child objects go before the managers and the registry, and all of them go before the
    // disconnect, because sending a destroy request needs the connection. wl_output_release exists
    // only from version 3; an output bound lower is destroyed on the client side alone.
    ~State() {
        if (!display)
            return;
        for (const auto& output : outputs) {
            if (output->xdgOutput)
                destroyXdgOutput(output->xdgOutput);
            if (wl_proxy_get_version(reinterpret_cast<wl_proxy*>(output->output)) >= 3)
                wl_output_release(output->output);
            else
                wl_output_destroy(output->output);
        }
        if (xdgOutputManager)
            destroyXdgOutputManager(xdgOutputManager);
        if (screencopy)
            destroyScreencopyManager(screencopy);
        if (shm)
            wl_shm_destroy(shm);
        if (registry)
            wl_registry_destroy(registry);
        wl_display_disconnect(display);
    }

    // For example, a 3840x2160 mode turned 90 degrees gives 2160x3840 pixels. Without xdg-output
    // at scale 2, the logical rectangle is 1080x1920 at wl_output's position. std::max keeps a
    // scale of zero from dividing.
    WaylandOutput described(const Output& output) const {
        QSize pixels = output.mode;
        if (turnedSideways(output.transform))
            pixels.transpose();
        QRect logical;
        if (output.logicalKnown)
            logical = QRect(output.logicalPosition, output.logicalSize);
        else
            logical = QRect(output.position, pixels / std::max(1, output.scale));
        return {output.name, logical, pixels};
    }

    // By name first when the caller gives one; otherwise, or when no name matches, by the logical
    // top-left corner. If two outputs share that corner, the first in the list wins.
    const Output* find(const WaylandOutput& which) const {
        for (const auto& output : outputs)
            if (!which.name.isEmpty() && output->name == which.name)
                return output.get();
        for (const auto& output : outputs)
            if (described(*output).logical.topLeft() == which.logical.topLeft())
                return output.get();
        return nullptr;
    }
};

// The first roundtrip delivers the globals and binds them. The xdg-outputs can be asked for only
// once the manager and the outputs are bound. The second roundtrip brings their events together
// with wl_output's own, which answer the binds.
WaylandDesktop::WaylandDesktop(int timeoutMs) : m_state(std::make_unique<State>()) {
    m_state->timeoutMs = timeoutMs;
    // A null name connects to the display named by WAYLAND_DISPLAY; a null result leaves
    // isConnected() false and every list empty.
    m_state->display = wl_display_connect(nullptr);
    if (!m_state->display)
        return;
    m_state->registry = wl_display_get_registry(m_state->display);
    wl_registry_add_listener(m_state->registry, &State::registryListener, m_state.get());
    bool read = m_state->roundtrip();
    if (read && m_state->xdgOutputManager)
        for (const auto& output : m_state->outputs) {
            output->xdgOutput = xdgOutputOf(m_state->xdgOutputManager, output->output);
            addXdgOutputListener(output->xdgOutput, &State::xdgOutputListener, output.get());
        }
    read = read && m_state->roundtrip();
    // A failed read keeps no half-known outputs, so outputs() is empty even though isConnected()
    // may be true.
    if (!read)
        m_state->outputs.clear();
}

WaylandDesktop::~WaylandDesktop() = default;

bool WaylandDesktop::isConnected() const {
    return m_state->display != nullptr;
}

QList<WaylandOutput> WaylandDesktop::outputs() const {
    QList<WaylandOutput> result;
    // An output whose current mode never arrived is left out of the list.
    for (const auto& output : m_state->outputs)
        if (!output->mode.isEmpty())
            result << m_state->described(*output);
    return result;
}

bool WaylandDesktop::offersScreencopy() const {
    return m_state->screencopy && m_state->shm;
}

namespace {

// One frame of screencopy: what the compositor offers, then whether the copy came.
struct Frame {
    uint32_t format = 0;
    QSize size;
    uint32_t stride = 0;
    bool offered = false;
    bool offersDone = false;
    uint32_t flags = 0;
    bool ready = false;
    bool failed = false;
};

// The slots follow the frame interface's event order: buffer, flags, ready, failed, damage,
// linux_dmabuf, buffer_done. Damage and dmabuf offers are ignored.
constexpr ScreencopyFrameListener frameListener = {
    [](void* data, zwlr_screencopy_frame_v1*, uint32_t format, uint32_t width, uint32_t height,
       uint32_t stride) {
        auto* frame = static_cast<Frame*>(data);
        // The first shared-memory layout offered is the compositor's preferred one.
        if (frame->offered)
            return;
        frame->offered = true;
        frame->format = format;
        frame->size = QSize(int(width), int(height));
        frame->stride = stride;
    },
    [](void* data, zwlr_screencopy_frame_v1*, uint32_t flags) {
        static_cast<Frame*>(data)->flags = flags;
    },
    [](void* data, zwlr_screencopy_frame_v1*, uint32_t, uint32_t, uint32_t) {
        static_cast<Frame*>(data)->ready = true;
    },
    [](void* data, zwlr_screencopy_frame_v1*) { static_cast<Frame*>(data)->failed = true; },
    [](void*, zwlr_screencopy_frame_v1*, uint32_t, uint32_t, uint32_t, uint32_t) {},
    [](void*, zwlr_screencopy_frame_v1*, uint32_t, uint32_t, uint32_t) {},
    [](void* data, zwlr_screencopy_frame_v1*) { static_cast<Frame*>(data)->offersDone = true; },
};

// The layouts of 32-bit pixels a QImage reads as they are.
QImage::Format imageFormatOf(uint32_t format) {
    switch (format) {
    case WL_SHM_FORMAT_XRGB8888:
    case WL_SHM_FORMAT_ARGB8888: // its alpha is no transparency of the screen
        return QImage::Format_RGB32;
    case WL_SHM_FORMAT_XBGR8888:
    case WL_SHM_FORMAT_ABGR8888:
        return QImage::Format_RGBX8888;
    default:
        return QImage::Format_Invalid;
    }
}

// Memory the compositor writes the frame into, kept by the picture made of it.
QImage sharedPicture(wl_shm* shm, const Frame& frame, QImage::Format format, wl_buffer*& buffer) {
    // For example, 1920x1080 at a stride of 7680 gives 8294400 bytes. A stride below 4 bytes for
    // each pixel of the width is refused, because the QImage formats above read 4 bytes a pixel.
    const std::size_t bytes = std::size_t(frame.stride) * std::size_t(frame.size.height());
    if (bytes == 0 || frame.stride < uint32_t(frame.size.width()) * 4)
        return {};
    // Anonymous memory whose descriptor can be handed to the compositor; MFD_CLOEXEC keeps it out
    // of child processes.
    const int descriptor = memfd_create("chromwick-output", MFD_CLOEXEC);
    if (descriptor < 0)
        return {};
    void* memory = ftruncate(descriptor, off_t(bytes)) == 0
                       ? mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, descriptor, 0)
                       : MAP_FAILED;
    if (memory == MAP_FAILED) {
        close(descriptor);
        return {};
    }
    // The pool and the descriptor are dropped at once: the buffer keeps its part of the pool, and
    // the mapping here stays valid after close.
    wl_shm_pool* pool = wl_shm_create_pool(shm, descriptor, int32_t(bytes));
    buffer = wl_shm_pool_create_buffer(pool, 0, frame.size.width(), frame.size.height(),
                                       int32_t(frame.stride), frame.format);
    wl_shm_pool_destroy(pool);
    close(descriptor);
    // The image reads the mapping in place. Its cleanup function receives the PictureMapping when
    // the last QImage sharing this data is released.
    return QImage(static_cast<uchar*>(memory), frame.size.width(), frame.size.height(),
                  qsizetype(frame.stride), format, unmapPicture, new PictureMapping{memory, bytes});
}

} // namespace

// The first wait lasts until the compositor's buffer offer, and the second until ready or failed.
// Each wait has its own timeout, so a copy can take up to twice `timeoutMs`.
QImage WaylandDesktop::copyOutput(const WaylandOutput& which) {
    const Output* output = m_state->find(which);
    if (!offersScreencopy() || !output)
        return {};
    Frame frame;
    zwlr_screencopy_frame_v1* copy = captureOutput(m_state->screencopy, output->output);
    addFrameListener(copy, &frameListener, &frame);
    // From version 3 the compositor lists every layout it offers and ends the list with
    // buffer_done, so the wait runs until then. Below that, the first buffer event is the only
    // one.
    const bool listsOffers =
        wl_proxy_get_version(reinterpret_cast<wl_proxy*>(copy)) >= 3; // ends with buffer_done
    QImage picture;
    wl_buffer* buffer = nullptr;
    if (m_state->dispatchUntil(
            [&] { return frame.failed || (listsOffers ? frame.offersDone : frame.offered); }) &&
        frame.offered && !frame.failed) {
        const QImage::Format format = imageFormatOf(frame.format);
        if (format != QImage::Format_Invalid)
            picture = sharedPicture(m_state->shm, frame, format, buffer);
        // A buffer exists only when sharedPicture built one; without it no copy is asked for, and
        // the picture stays null.
        if (buffer) {
            copyFrame(copy, buffer);
            if (!m_state->dispatchUntil([&] { return frame.ready || frame.failed; }) ||
                !frame.ready)
                picture = QImage();
        }
    }
    // The frame and the buffer are destroyed whether or not the copy came, and the flush sends
    // those requests at once. The picture's memory stays mapped through its own mapping.
    destroyFrame(copy);
    if (buffer)
        wl_buffer_destroy(buffer);
    wl_display_flush(m_state->display);
    if (picture.isNull())
        return {};
    // The compositor wrote the rows bottom-up, so the picture is flipped back vertically.
    if (frame.flags & kScreencopyYInvert)
        picture = picture.mirrored(false, true);
    if (output->transform != WL_OUTPUT_TRANSFORM_NORMAL)
        picture = picture.transformed(shownAs(output->transform));
    // The XBGR layouts read as RGBX8888, so every result is converted to the one format callers
    // get, whatever the steps above left.
    return picture.convertToFormat(QImage::Format_RGB32);
}
