// Stream and datagram sockets of the host's socket layer: socket, bind,
// listen, accept, connect, send, recv, sendto, recvfrom, shutdown,
// closesocket, setsockopt, getpeername, gethostname and sock_stream. A
// socket is a descriptor held in an integer; records, length cells and
// buffers are program memory at the addresses given. The builtins keep no
// state: sockets, their options and their errors (in errno) are the host's.
#pragma once

#include "builtins/table.h"

void sockrows(BuiltinTable& table);
