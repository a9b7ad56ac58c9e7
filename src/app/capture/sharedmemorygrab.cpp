/*
 * Copies one monitor's pixels from the X server through MIT-SHM into a memfd mapping, which
 * becomes the QImage's buffer without a further copy. grabThroughSharedMemory() checks for a local
 * socket and SHM 1.2, finds the root window that holds the monitor's native rectangle with an
 * RGB32 layout, attaches the memfd as a segment, asks for the image and detaches. Every failure
 * returns a null QImage. On success, unmapPicture releases the mapping when the image is
 * destroyed.
 */
#include "app/capture/sharedmemorygrab.h"

#include "app/capture/picturemapping.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtEndian>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

namespace {

// Replies and errors of xcb are malloc'ed.
struct FreeReply {
    // free() rather than delete, to match the malloc that allocated them.
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

xcb_connection_t* x11Connection() {
#if QT_CONFIG(xcb)
    // Null without a Qt application or off the xcb platform; the grab then returns a null image.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
#else
    return nullptr;
#endif
}

// Handing the server a descriptor needs a local socket: a remote display has none to take it
// (and xcb would close the whole connection trying).
bool reachedThroughLocalSocket(xcb_connection_t* connection) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    // The socket's address family tells a local connection from a remote one: only AF_UNIX can
    // carry a descriptor.
    return getsockname(xcb_get_file_descriptor(connection), reinterpret_cast<sockaddr*>(&address),
                       &length) == 0 &&
           address.ss_family == AF_UNIX;
}

// Shared memory that the server takes as a descriptor: MIT-SHM 1.2 or later.
bool sharedMemoryByDescriptor(xcb_connection_t* connection) {
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_shm_id);
    if (!extension || !extension->present)
        return false;
    const Reply<xcb_shm_query_version_reply_t> version(
        xcb_shm_query_version_reply(connection, xcb_shm_query_version(connection), nullptr));
    // 1.2 is the lowest accepted version: 1.2 and 2.0 pass, 1.1 does not.
    return version && (version->major_version > 1 ||
                       (version->major_version == 1 && version->minor_version >= 2));
}

// Whether pixels of depth 24 come as 32-bit words 0x00RRGGBB in this machine's byte order:
// the layout of QImage::Format_RGB32.
bool rgb32Pixels(const xcb_setup_t* setup, const xcb_screen_t* screen) {
    const bool hostLsbFirst = QSysInfo::ByteOrder == QSysInfo::LittleEndian;
    // The server's byte order must match the host's for the words to read as 0x00RRGGBB, and the
    // root must be 24 bits deep.
    if ((setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST) != hostLsbFirst ||
        screen->root_depth != 24)
        return false;
    bool thirtyTwoBits = false;
    // Looks for the pixmap format of depth 24; if several are listed, the last one decides.
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem;
         xcb_format_next(&formats))
        if (formats.data->depth == 24)
            thirtyTwoBits = formats.data->bits_per_pixel == 32;
    if (!thirtyTwoBits)
        return false;
    // The root visual's masks must put red in the high byte and blue in the low byte.
    for (auto depths = xcb_screen_allowed_depths_iterator(screen); depths.rem;
         xcb_depth_next(&depths))
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem;
             xcb_visualtype_next(&visuals))
            if (visuals.data->visual_id == screen->root_visual)
                return visuals.data->red_mask == 0xFF0000 && visuals.data->green_mask == 0xFF00 &&
                       visuals.data->blue_mask == 0xFF;
    return false;
}

// The root window that holds the rectangle (clipped to it), when its pixels fit Format_RGB32.
std::optional<xcb_window_t> rootHolding(xcb_connection_t* connection, QRect& rect) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    for (auto screens = xcb_setup_roots_iterator(setup); screens.rem; xcb_screen_next(&screens)) {
        const xcb_screen_t* screen = screens.data;
        const QRect root(0, 0, screen->width_in_pixels, screen->height_in_pixels);
        // A screen is chosen by the rectangle's top-left corner alone; the rest of the rectangle
        // is clipped below.
        if (!root.contains(rect.topLeft()))
            continue;
        rect = rect.intersected(root); // a fractional scale may round the size past the edge
        // A root that holds the corner but has no RGB32 layout ends the search; later screens are
        // not tried.
        if (rect.isEmpty() || !rgb32Pixels(setup, screen))
            return std::nullopt;
        return screen->root;
    }
    return std::nullopt;
}

} // namespace

QRect nativeMonitorRect(const QRect& logicalGeometry, qreal devicePixelRatio) {
    // Keeps the logical top-left and scales only the size: 1280x720 at ratio 1.5 becomes 1920x1080
    // at the same position.
    return QRect(logicalGeometry.topLeft(),
                 QSize(qRound(logicalGeometry.width() * devicePixelRatio),
                       qRound(logicalGeometry.height() * devicePixelRatio)));
}

QImage grabThroughSharedMemory(QScreen* screen, const std::function<void()>& makeRoom) {
    xcb_connection_t* connection = x11Connection();
    if (!screen || !connection || !reachedThroughLocalSocket(connection) ||
        !sharedMemoryByDescriptor(connection))
        return {};
    QRect rect = nativeMonitorRect(screen->geometry(), screen->devicePixelRatio());
    const std::optional<xcb_window_t> root = rootHolding(connection, rect);
    if (!root)
        return {};

    // Four bytes a pixel and unpadded rows: 1920x1080 takes 7680 bytes a line and 8294400 bytes in
    // all.
    const qsizetype bytesPerLine = qsizetype(rect.width()) * 4;
    const std::size_t bytes = std::size_t(bytesPerLine) * std::size_t(rect.height());
    const int descriptor = memfd_create("chromwick-screen", MFD_CLOEXEC);
    if (descriptor < 0)
        return {};
    // The memfd is sized before it is mapped. A shared mapping lets the server's writes show in
    // this process.
    void* memory = ftruncate(descriptor, off_t(bytes)) == 0
                       ? mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, descriptor, 0)
                       : MAP_FAILED;
    if (memory == MAP_FAILED) {
        close(descriptor);
        return {};
    }
    // From here the unique_ptr owns the mapping; each later exit hands it to unmapPicture through
    // release().
    auto mapping = std::make_unique<PictureMapping>(PictureMapping{memory, bytes});
    // xcb closes the descriptor once it has gone to the server.
    const xcb_shm_seg_t segment = xcb_generate_id(connection);
    const Reply<xcb_generic_error_t> refused(xcb_request_check(
        connection, xcb_shm_attach_fd_checked(connection, segment, descriptor, 0)));
    // A refused attach leaves no segment on the server, so only the local mapping is undone.
    if (refused) {
        unmapPicture(mapping.release());
        return {};
    }

    // Runs after every setup step, just before the copy.
    if (makeRoom)
        makeRoom();
    xcb_generic_error_t* error = nullptr;
    // All planes (~0), in ZPixmap format, written into the segment at offset 0; the coordinates
    // are narrowed to the protocol's 16-bit fields.
    const Reply<xcb_shm_get_image_reply_t> copied(xcb_shm_get_image_reply(
        connection,
        xcb_shm_get_image(connection, *root, int16_t(rect.x()), int16_t(rect.y()),
                          uint16_t(rect.width()), uint16_t(rect.height()), ~0u,
                          XCB_IMAGE_FORMAT_Z_PIXMAP, segment, 0),
        &error));
    // The error details are not used: a missing or short reply already counts as failure.
    std::free(error);
    // Detached at once: the pixels are in the segment by the time the reply arrives, and they stay
    // in the local mapping.
    xcb_shm_detach(connection, segment);
    xcb_flush(connection);
    // The depth must still be 24, and the reported size must cover the whole buffer computed
    // above.
    if (!copied || copied->depth != 24 || copied->size < bytes) {
        unmapPicture(mapping.release());
        return {};
    }
    PictureMapping* info = mapping.release();
    // The QImage uses the mapped memory as it is and calls unmapPicture with info once the image
    // is destroyed.
    return QImage(static_cast<uchar*>(memory), rect.width(), rect.height(), bytesPerLine,
                  QImage::Format_RGB32, unmapPicture, info);
}
