#pragma once
// The two Wayland protocols the capture speaks beside the core one, with their requests and
// events as the protocols define them: xdg-output (where each output lies in the
// compositor's layout) and wlr-screencopy (a copy of one output's pixels, which wlroots
// compositors offer to every client).
#include <cstdint>
#include <wayland-client.h>

struct zxdg_output_manager_v1;
struct zxdg_output_v1;
struct zwlr_screencopy_manager_v1;
struct zwlr_screencopy_frame_v1;

extern const wl_interface zxdg_output_manager_v1_interface; // version 3
extern const wl_interface zxdg_output_v1_interface;
extern const wl_interface zwlr_screencopy_manager_v1_interface; // version 3
extern const wl_interface zwlr_screencopy_frame_v1_interface;

struct XdgOutputListener {
    void (*logicalPosition)(void* data, zxdg_output_v1* output, int32_t x, int32_t y);
    void (*logicalSize)(void* data, zxdg_output_v1* output, int32_t width, int32_t height);
    void (*done)(void* data, zxdg_output_v1* output);
    void (*name)(void* data, zxdg_output_v1* output, const char* name);               // v2
    void (*description)(void* data, zxdg_output_v1* output, const char* description); // v2
};

struct ScreencopyFrameListener {
    void (*buffer)(void* data, zwlr_screencopy_frame_v1* frame, uint32_t format, uint32_t width,
                   uint32_t height, uint32_t stride);
    void (*flags)(void* data, zwlr_screencopy_frame_v1* frame, uint32_t flags);
    void (*ready)(void* data, zwlr_screencopy_frame_v1* frame, uint32_t secondsHigh,
                  uint32_t secondsLow, uint32_t nanoseconds);
    void (*failed)(void* data, zwlr_screencopy_frame_v1* frame);
    void (*damage)(void* data, zwlr_screencopy_frame_v1* frame, uint32_t x, uint32_t y,
                   uint32_t width, uint32_t height); // v2
    void (*linuxDmabuf)(void* data, zwlr_screencopy_frame_v1* frame, uint32_t format,
                        uint32_t width, uint32_t height);            // v3
    void (*bufferDone)(void* data, zwlr_screencopy_frame_v1* frame); // v3
};

// The frame's flags.
inline constexpr uint32_t kScreencopyYInvert = 1;

int addXdgOutputListener(zxdg_output_v1* output, const XdgOutputListener* listener, void* data);
int addFrameListener(zwlr_screencopy_frame_v1* frame, const ScreencopyFrameListener* listener,
                     void* data);

zxdg_output_v1* xdgOutputOf(zxdg_output_manager_v1* manager, wl_output* output);
void destroyXdgOutput(zxdg_output_v1* output);
void destroyXdgOutputManager(zxdg_output_manager_v1* manager);

// Without the cursor.
zwlr_screencopy_frame_v1* captureOutput(zwlr_screencopy_manager_v1* manager, wl_output* output);
void copyFrame(zwlr_screencopy_frame_v1* frame, wl_buffer* buffer);
void destroyFrame(zwlr_screencopy_frame_v1* frame);
void destroyScreencopyManager(zwlr_screencopy_manager_v1* manager);
