#pragma once
// A packet or record lists its fields once, inside its own declaration:
//
//   struct PlayerGearDataRecord {
//       std::int32_t DataId = 0;
//       std::int64_t Id = 0;
//       TQV_FIELDS(DataId, Id)
//   };
//
// declares `VisitFields(self, visit)`, which calls `visit("DataId", self.DataId)` and so on in
// order, for a const or a mutable self. The JSON key is the member's own name, so the two cannot
// drift apart. The JSON writer, the reader and the tests are visitors.

#define TQV_FIELDS(...)                                                                     \
    template <class Self, class Visitor>                                                    \
    static void VisitFields([[maybe_unused]] Self& self, [[maybe_unused]] Visitor& visit) { \
        __VA_OPT__(TQV_FIELDS_EXPAND(TQV_FIELDS_EACH(__VA_ARGS__)))                         \
    }

#define TQV_FIELDS_EACH(field, ...) \
    visit(#field, self.field);      \
    __VA_OPT__(TQV_FIELDS_AGAIN TQV_FIELDS_PARENS(__VA_ARGS__))
#define TQV_FIELDS_AGAIN() TQV_FIELDS_EACH
#define TQV_FIELDS_PARENS ()

// 256 rescans: one per field, far more than the largest packet's 16.
#define TQV_FIELDS_EXPAND(...) \
    TQV_FIELDS_EXPAND3(TQV_FIELDS_EXPAND3(TQV_FIELDS_EXPAND3(TQV_FIELDS_EXPAND3(__VA_ARGS__))))
#define TQV_FIELDS_EXPAND3(...) \
    TQV_FIELDS_EXPAND2(TQV_FIELDS_EXPAND2(TQV_FIELDS_EXPAND2(TQV_FIELDS_EXPAND2(__VA_ARGS__))))
#define TQV_FIELDS_EXPAND2(...) \
    TQV_FIELDS_EXPAND1(TQV_FIELDS_EXPAND1(TQV_FIELDS_EXPAND1(TQV_FIELDS_EXPAND1(__VA_ARGS__))))
#define TQV_FIELDS_EXPAND1(...) __VA_ARGS__
