/*
 * Defines by hand the interface tables libwayland needs for xdg-output and wlr-screencopy, along
 * with thin wrappers that marshal their requests through wl_proxy_marshal_flags. Each wl_message
 * gives a name, a signature and a table of interface types, one per argument. The order of each
 * array is the opcode order, and the enum's opcodes must match it. Requests that create objects
 * pass the new object's interface and the parent proxy's version, so a frame or an xdg-output gets
 * its manager's version.
 */
#include "app/capture/waylandprotocols.h"

namespace {

// Requests and events in the order of their opcodes; a type for each object argument.
const wl_interface* getXdgOutputTypes[] = {&zxdg_output_v1_interface, &wl_output_interface};
const wl_message xdgOutputManagerRequests[] = {
    {"destroy", "", nullptr},
    {"get_xdg_output", "no", getXdgOutputTypes},
};
// Seven nulls, enough for the longest signature here (capture_output_region's seven arguments),
// shared by messages that take no object.
const wl_interface* noTypes[] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
const wl_message xdgOutputRequests[] = {{"destroy", "", nullptr}};
// Signature letters: n is a new object, o an object, i a signed and u an unsigned integer, s a
// string. A leading digit is the version the message appears in, so "2s" exists only from version
// 2.
const wl_message xdgOutputEvents[] = {
    {"logical_position", "ii", noTypes},
    {"logical_size", "ii", noTypes},
    {"done", "", nullptr},
    {"name", "2s", noTypes},
    {"description", "2s", noTypes},
};

// capture_output's arguments are the new frame, an integer (overlay_cursor) and the output, so
// only the first and last need a type.
const wl_interface* captureOutputTypes[] = {&zwlr_screencopy_frame_v1_interface, nullptr,
                                            &wl_output_interface};
const wl_interface* captureRegionTypes[] = {&zwlr_screencopy_frame_v1_interface,
                                            nullptr,
                                            &wl_output_interface,
                                            nullptr,
                                            nullptr,
                                            nullptr,
                                            nullptr};
const wl_message screencopyManagerRequests[] = {
    {"capture_output", "nio", captureOutputTypes},
    {"capture_output_region", "nioiiii", captureRegionTypes},
    {"destroy", "", nullptr},
};
const wl_interface* copyTypes[] = {&wl_buffer_interface};
const wl_message frameRequests[] = {
    {"copy", "o", copyTypes},
    {"destroy", "", nullptr},
    {"copy_with_damage", "2o", copyTypes},
};
// The order must match ScreencopyFrameListener's slots, because libwayland calls the listener's
// n-th function for event n.
const wl_message frameEvents[] = {
    {"buffer", "uuuu", noTypes},   {"flags", "u", noTypes},      {"ready", "uuu", noTypes},
    {"failed", "", nullptr},       {"damage", "2uuuu", noTypes}, {"linux_dmabuf", "3uuu", noTypes},
    {"buffer_done", "3", nullptr},
};

// Indices into the request arrays above. For example, destroy is 2 for the screencopy manager but
// 1 for a frame.
enum : uint32_t {
    kXdgManagerDestroy = 0,
    kGetXdgOutput = 1,
    kXdgOutputDestroy = 0,
    kCaptureOutput = 0,
    kScreencopyManagerDestroy = 2,
    kFrameCopy = 0,
    kFrameDestroy = 1,
};

wl_proxy* proxy(void* object) {
    return static_cast<wl_proxy*>(object);
}

void destroyWith(void* object, uint32_t opcode) {
    // WL_MARSHAL_FLAG_DESTROY sends the request and destroys the proxy in one call, so the pointer
    // is invalid afterwards.
    wl_proxy_marshal_flags(proxy(object), opcode, nullptr, wl_proxy_get_version(proxy(object)),
                           WL_MARSHAL_FLAG_DESTROY);
}

} // namespace

// The fields are name, version, request count and table, then event count and table. The counts
// must equal the arrays' lengths: 2, 1, 3 and 3 requests.
const wl_interface zxdg_output_manager_v1_interface = {"zxdg_output_manager_v1", 3, 2,
                                                       xdgOutputManagerRequests, 0, nullptr};
const wl_interface zxdg_output_v1_interface = {"zxdg_output_v1",  3, 1,
                                               xdgOutputRequests, 5, xdgOutputEvents};
const wl_interface zwlr_screencopy_manager_v1_interface = {
    "zwlr_screencopy_manager_v1", 3, 3, screencopyManagerRequests, 0, nullptr};
const wl_interface zwlr_screencopy_frame_v1_interface = {
    "zwlr_screencopy_frame_v1", 3, 3, frameRequests, 7, frameEvents};

int addXdgOutputListener(zxdg_output_v1* output, const XdgOutputListener* listener, void* data) {
    // libwayland reads the listener struct as an array of function pointers in event order, which
    // is why the struct's fields follow the event table.
    return wl_proxy_add_listener(
        proxy(output), reinterpret_cast<void (**)(void)>(const_cast<XdgOutputListener*>(listener)),
        data);
}

int addFrameListener(zwlr_screencopy_frame_v1* frame, const ScreencopyFrameListener* listener,
                     void* data) {
    return wl_proxy_add_listener(
        proxy(frame),
        reinterpret_cast<void (**)(void)>(const_cast<ScreencopyFrameListener*>(listener)), data);
}

zxdg_output_v1* xdgOutputOf(zxdg_output_manager_v1* manager, wl_output* output) {
    return reinterpret_cast<zxdg_output_v1*>(
        wl_proxy_marshal_flags(proxy(manager), kGetXdgOutput, &zxdg_output_v1_interface,
                               wl_proxy_get_version(proxy(manager)), 0, nullptr, output));
}

void destroyXdgOutput(zxdg_output_v1* output) {
    destroyWith(output, kXdgOutputDestroy);
}

void destroyXdgOutputManager(zxdg_output_manager_v1* manager) {
    destroyWith(manager, kXdgManagerDestroy);
}

zwlr_screencopy_frame_v1* captureOutput(zwlr_screencopy_manager_v1* manager, wl_output* output) {
    return reinterpret_cast<zwlr_screencopy_frame_v1*>(
        wl_proxy_marshal_flags(proxy(manager), kCaptureOutput, &zwlr_screencopy_frame_v1_interface,
                               wl_proxy_get_version(proxy(manager)), 0, nullptr, 0, output));
}

void copyFrame(zwlr_screencopy_frame_v1* frame, wl_buffer* buffer) {
    wl_proxy_marshal_flags(proxy(frame), kFrameCopy, nullptr, wl_proxy_get_version(proxy(frame)), 0,
                           buffer);
}

void destroyFrame(zwlr_screencopy_frame_v1* frame) {
    destroyWith(frame, kFrameDestroy);
}

void destroyScreencopyManager(zwlr_screencopy_manager_v1* manager) {
    destroyWith(manager, kScreencopyManagerDestroy);
}
