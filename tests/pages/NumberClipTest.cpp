#include "EpisodePages.h"
#include <gtest/gtest.h>
