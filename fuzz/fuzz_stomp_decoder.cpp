// Any bytes, cut into messages at any place, never crash the STOMP decoder.
#include "net/socket/stomp_decoder.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype cut = data[0] % (bytes.size() + 1);
    StompDecoder decoder;
    for (const QByteArray &part : {bytes.left(cut), bytes.mid(cut)}) {
        const StompDecoder::Result result = decoder.feed(part);
        for (const StompFrame &frame : result.frames) {
            StompDecoder again;
            again.feed(frame.encode());  // whatever was read encodes and reads again
        }
    }
    return 0;
}
