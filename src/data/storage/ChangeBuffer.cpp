/*
 * Holds one entry for each key in a vector. Setting a key again replaces its texts but keeps its
 * place.
 */
#include "data/storage/ChangeBuffer.h"

#include "data/storage/StoredValues.h"
#include "data/tables/CommonSO.h"

namespace velvaro {

void ChangeBuffer::Set(std::string_view key, std::string_view value) {
    Entry* entry = FindRow(_entries, &Entry::key, key);
    if (!entry) entry = &_entries.emplace_back(std::string(key));
    entry->value = value;
    entry->json = Stored::Quote(key) + ':' + Stored::Quote(value);
}

void ChangeBuffer::RemoveKeysOf(const ChangeBuffer& other) {
    // The key alone decides: an entry goes even if the other buffer holds a different value.
    std::erase_if(_entries, [&](const Entry& entry) { return FindRow(other._entries, &Entry::key, entry.key); });
}

std::string ChangeBuffer::ToJson() const {
    std::string json = "{";
    for (const Entry& entry : _entries) json.append(json.size() > 1 ? "," : "").append(entry.json);
    json += '}';
    return json;
}

}  // namespace velvaro
