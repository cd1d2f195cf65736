#pragma once

#include "EventDispatcher.h"

#include <string>

namespace rt {

// The movie's loading state: PROGRESS and COMPLETE are sent here.
class LoaderInfo : public EventDispatcher {
public:
    double bytesLoaded = 0;
    double bytesTotal = 0;
    std::string url;
};

}  // namespace rt
