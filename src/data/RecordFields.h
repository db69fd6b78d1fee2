#pragma once
// One declaration per record lists its fields once, as (type, name): the name is both the C++
// member and the document's element name. Readers and writers walk the list with VisitFields.
//
//   #define TQV_MOB_POOL_DATA_FIELDS(X) X(int, Id) X(int, PoolId)
//   TQV_DECLARE_RECORD(MobPoolData, TQV_MOB_POOL_DATA_FIELDS)
//
// Rows are handed out as const once loaded, so the members stay plain public fields.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#define TQV_RECORD_MEMBER(type, member) type member{};
#define TQV_RECORD_VISIT(type, member) visit.template operator()<&Self::member>(std::string_view{#member});

#define TQV_DECLARE_RECORD(Name, FIELDS)                      \
    struct Name {                                             \
        using Self = Name;                                    \
        static constexpr std::string_view RecordName = #Name; \
        FIELDS(TQV_RECORD_MEMBER)                             \
        template <typename Visitor>                           \
        static void VisitFields(Visitor&& visit) {            \
            FIELDS(TQV_RECORD_VISIT)                          \
        }                                                     \
        bool operator==(const Name&) const = default;         \
    };
