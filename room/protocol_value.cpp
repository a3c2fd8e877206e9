/*
 * Linear search and update of a property list by exact key; when a decoded list repeats a key,
 * both functions use the first match.
 */
#include "room/protocol_value.h"

namespace zenarch::room {

const Value* FindProperty(const Properties& props, const std::string& key) {
    for (const auto& p : props)
        if (p.key == key) return &p.value;
    return nullptr;
}

void SetProperty(Properties& props, const std::string& key, Value value) {
    for (auto& p : props)
        if (p.key == key) {
            p.value = std::move(value);
            return;
        }
    // Growing the vector can reallocate it, so pointers from earlier FindProperty calls must not
    // be used afterwards.
    props.push_back(Property{key, std::move(value)});
}

}  // namespace zenarch::room
