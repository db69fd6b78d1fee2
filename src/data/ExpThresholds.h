#pragma once
// Level tables read as cumulative experience thresholds (Exp is where a level begins).
#include <cstdint>
#include <span>

namespace tqv {

class ExpThresholds {
public:
    // The row with the greatest Exp not above exp (the first in document order among equals), so
    // experience beyond the top threshold stays at the top row; null below every threshold.
    template <typename Row>
    static const Row* Reached(std::span<const Row> rows, std::int64_t exp) {
        const Row* reached = nullptr;
        for (const Row& row : rows) {
            if (row.Exp <= exp && (!reached || row.Exp > reached->Exp)) {
                reached = &row;
            }
        }
        return reached;
    }

    // The row with the least Exp above exp (the first among equals); null at or above the top.
    template <typename Row>
    static const Row* Next(std::span<const Row> rows, std::int64_t exp) {
        const Row* next = nullptr;
        for (const Row& row : rows) {
            if (row.Exp > exp && (!next || row.Exp < next->Exp)) {
                next = &row;
            }
        }
        return next;
    }
};

}  // namespace tqv
