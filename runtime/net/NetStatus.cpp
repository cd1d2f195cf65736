/*
 * Gives each status its enumerator's name as a string literal, which callers must not free.
 */
#include "net/NetStatus.h"

namespace rt {

const char* toString(NetStatus status)
{
    // With no default case, compiler switch warnings can point out an enumerator missing here.
    switch (status) {
    case NetStatus::Pending: return "Pending";
    case NetStatus::Succeeded: return "Succeeded";
    case NetStatus::Refused: return "Refused";
    case NetStatus::Failed: return "Failed";
    case NetStatus::TimedOut: return "TimedOut";
    case NetStatus::TooLarge: return "TooLarge";
    case NetStatus::RedirectRefused: return "RedirectRefused";
    case NetStatus::TooManyRedirects: return "TooManyRedirects";
    case NetStatus::BadImage: return "BadImage";
    case NetStatus::Cancelled: return "Cancelled";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

}  // namespace rt
