#pragma once

#include <concepts>

/// Deep copies of records. Records own their lists and nested records by value, so a plain copy shares nothing.
namespace Cloner {

template <std::copy_constructible T>
T DeepCopy(const T& obj) {
    return obj;
}

}  // namespace Cloner
