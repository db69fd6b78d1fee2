#pragma once
// A failed SQLite call. Thrown inside the account store and caught where a request is answered,
// which rolls the request's transaction back and answers FailedServerError.
#include <stdexcept>
#include <string>

namespace tqv::server {

class SqlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tqv::server
