#pragma once
// Memory mapped for a picture that another process writes into (the X server, the Wayland
// compositor): the QImage over it unmaps it when it goes (QImage's cleanup function).
#include <cstddef>
#include <sys/mman.h>

struct PictureMapping {
    void* address = nullptr;
    std::size_t bytes = 0;
};

inline void unmapPicture(void* info) {
    auto* mapping = static_cast<PictureMapping*>(info);
    munmap(mapping->address, mapping->bytes);
    delete mapping;
}
