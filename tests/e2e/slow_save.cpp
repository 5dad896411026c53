// SPDX-License-Identifier: GPL-3.0-or-later
// A save held up half way, as by a slow disk: writes half of SIZE bytes through the classroom's own
// way of replacing a file, says "half" on standard output, and writes the rest once a line comes on
// standard input. A test kills it there, as a crash or a power cut would, or lets it finish.
// Usage: slow_save FILE SIZE
#include "platform/SafeFiles.h"

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 3)
        return 2;
    const qint64 size = QByteArray(argv[2]).toLongLong();
    const QByteArray half(size / 2, 'h'), rest(size - size / 2, 'r');
    const bool saved = platform::replaceFile(QString::fromLocal8Bit(argv[1]), [&](int descriptor) {
        if (!platform::writeAll(descriptor, half))
            return false;
        std::puts("half");
        std::fflush(stdout);
        char line[16];
        return std::fgets(line, sizeof line, stdin) != nullptr && platform::writeAll(descriptor, rest);
    });
    return saved ? 0 : 1;
}
