/*
 * Collects bytes in one block of kBlockSize and hands the block to the sink when the next piece
 * would not fit, or on flush.
 */
#include "store/blockwriter.h"

#include <algorithm>
#include <cstring>

namespace chromwick {

BlockWriter::BlockWriter(BlockSink sink)
    : m_sink(std::move(sink)), m_block(kBlockSize, Qt::Uninitialized) {}

char* BlockWriter::room(qsizetype size) {
    Q_ASSERT(size <= kBlockSize);
    // The block goes to the sink first, so the returned room always fits.
    if (m_used + size > kBlockSize)
        flush();
    return m_block.data() + m_used;
}

void BlockWriter::write(const char* bytes, qsizetype size) {
    while (size > 0) {
        const qsizetype part = std::min(size, kBlockSize);
        char* out = room(part);
        std::memcpy(out, bytes, std::size_t(part));
        wrote(out + part);
        bytes += part;
        size -= part;
    }
}

void BlockWriter::flush() {
    if (m_used > 0)
        m_sink(m_block.constData(), m_used);
    m_used = 0;
}

QByteArray bytesOf(const std::function<void(BlockWriter&)>& write) {
    QByteArray bytes;
    BlockWriter out([&bytes](const char* block, qsizetype size) { bytes.append(block, size); });
    write(out);
    // Without this the last, partly filled block would never reach the array.
    out.flush();
    return bytes;
}

} // namespace chromwick
