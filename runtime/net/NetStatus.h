#pragma once

namespace rt {

// Where a request stands. The movie only ever sees a completion (Succeeded); every other
// ending is silent for it, and told apart here for the runtime's own checks.
enum class NetStatus {
    Pending,          // in flight, or arrived and waiting to be delivered on the movie's thread
    Succeeded,        // the completion handler has run
    Refused,          // not an http or https address: nothing was sent
    Failed,           // no connection, a transport error, or an answer other than 2xx
    TimedOut,         // the total deadline passed before the answer was complete
    TooLarge,         // the body, or a picture's pixel size, exceeded the request's caps
    RedirectRefused,  // redirected to another scheme (other than up to https)
    TooManyRedirects,
    BadImage,         // not a PNG, JPEG or GIF picture, or one that does not decode
    Cancelled,        // cancelled by its owner
};

const char* toString(NetStatus status);

}  // namespace rt
