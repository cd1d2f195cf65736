#pragma once

namespace reliability {

// The test programs of the shell are built with their outside services at a port of
// 127.0.0.1 where nothing listens: a machine with no network at all. The port is found
// when first asked for (a port just bound and let go).
int unreachablePort();

}  // namespace reliability
