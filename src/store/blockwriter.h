#pragma once
// Bytes made piece by piece and handed on in blocks, so that the file of a long list is never
// whole in memory: a writer asks for room, writes into it, and says where it stopped.
#include <QByteArray>
#include <functional>

namespace chromwick {

// Takes each block as it is full.
using BlockSink = std::function<void(const char* bytes, qsizetype size)>;

class BlockWriter {
public:
    static constexpr qsizetype kBlockSize = qsizetype(1) << 20;

    explicit BlockWriter(BlockSink sink);
    // Where to write at most `size` bytes (at most kBlockSize), valid until the next call.
    char* room(qsizetype size);
    // The bytes before `end`, in the room last given, are written.
    void wrote(const char* end) { m_used = end - m_block.constData(); }
    // Writes `size` bytes of any length.
    void write(const char* bytes, qsizetype size);
    // Hands on what is written and not handed on yet.
    void flush();

private:
    BlockSink m_sink;
    QByteArray m_block;
    qsizetype m_used = 0;
};

// What `write` makes, in one array: for small files and tests.
QByteArray bytesOf(const std::function<void(BlockWriter&)>& write);

} // namespace chromwick
