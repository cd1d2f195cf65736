#pragma once

#include <stdexcept>
#include <string>

// A container that does not read back: wrong signature, a length running past the end, a
// settings block that is cut short or holds an entry of an unknown kind.
class ContainerError : public std::runtime_error {
public:
    explicit ContainerError(const std::string& what) : std::runtime_error(what) {}
};
