#pragma once
// std::bit_cast by another name: the standard library of the WebAssembly toolchain predates it.
// Compilers turn the copy into a plain register move.

#include <cstring>
#include <type_traits>

namespace lumbrel {

template <class To, class From>
To BitCast(const From& from) {
    static_assert(sizeof(To) == sizeof(From));
    static_assert(std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

}  // namespace lumbrel
