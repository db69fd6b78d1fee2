#pragma once
// The outcome of decoding untrusted bytes or text: a value, or the reason it could not be read.
#include <string>

namespace tqv {

template <class T>
struct DecodeResult {
    T value{};          // meaningful only when Ok()
    std::string error;  // why decoding failed; empty on success

    bool Ok() const { return error.empty(); }

    static DecodeResult Failure(std::string reason) { return DecodeResult{T{}, std::move(reason)}; }
};

}  // namespace tqv
