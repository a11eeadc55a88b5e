/*
 * Maps a notice's command text to SocketCmd by exact comparison with four fixed codes; any other
 * text, empty included, gives unknown.
 */
#include "net/socket/socket_cmd.h"

SocketCmd covertSocketCmd(const QString &command) {
    if (command == QLatin1String("1020202")) {
        return SocketCmd::joinOrgan;
    }
    if (command == QLatin1String("1020101")) {
        return SocketCmd::joinApply;
    }
    if (command == QLatin1String("1020303")) {
        return SocketCmd::exitCompany;
    }
    if (command == QLatin1String("1010101")) {
        return SocketCmd::offline;
    }
    return SocketCmd::unknown;
}
