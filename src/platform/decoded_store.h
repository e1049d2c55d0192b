#pragma once
// Decoded pictures and sounds kept by the contents of their files, so that every load of the same
// bytes shares one decoding, whatever path, folder or archive they came through (a replacement
// portrait has bytes of its own, so it never meets the default's decoding). What no handle uses
// any more stays too, up to a bound, the least recently used going first: screens, scenes and
// floors load the same files again and again.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

using FileBytes = std::vector<unsigned char>;

// A quick hash of a file's bytes: only to find candidates, which are then compared whole.
inline uint64_t HashFileBytes(const unsigned char* data, size_t size) {
    uint64_t h = 0x9E3779B97F4A7C15ull ^ size;
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t w;
        std::memcpy(&w, data + i, 8);
        h = (h ^ w) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 29;
    }
    for (; i < size; ++i) h = (h ^ data[i]) * 0x100000001B3ull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    return h ^ (h >> 33);
}

template <class Data>
class DecodedStore {
  public:
    explicit DecodedStore(size_t keepBytes) : keep_(keepBytes) {}

    // The decoding of exactly these bytes in this variant (a sound's load mode), or null.
    std::shared_ptr<Data> Find(uint64_t hash, const FileBytes& file, int variant) {
        auto [first, last] = entries_.equal_range(hash);
        for (auto it = first; it != last; ++it) {
            Entry& e = it->second;
            if (e.variant == variant && *e.file == file) {
                e.lastUse = ++clock_;
                return e.data;
            }
        }
        return nullptr;
    }

    // Keeps a new decoding; `bytes` is what it holds in memory.
    void Add(uint64_t hash, std::shared_ptr<const FileBytes> file, int variant, std::shared_ptr<Data> data,
             size_t bytes) {
        entries_.emplace(hash, Entry{std::move(file), variant, std::move(data), bytes, ++clock_});
        Trim();
    }

    // The last handle on data has let go of it: from now on it waits in the order of its release.
    void Released(uint64_t hash, const Data* data) {
        auto [first, last] = entries_.equal_range(hash);
        for (auto it = first; it != last; ++it)
            if (it->second.data.get() == data) it->second.lastUse = ++clock_;
        Trim();
    }

    // Lets go of decodings nothing else holds, beyond the bound, least recently used first.
    void Trim() {
        std::vector<typename Map::iterator> unused;
        size_t total = 0;
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->second.data.use_count() != 1) continue;
            unused.push_back(it);
            total += it->second.bytes;
        }
        if (total <= keep_) return;
        std::sort(unused.begin(), unused.end(),
                  [](const auto& a, const auto& b) { return a->second.lastUse < b->second.lastUse; });
        for (auto it : unused) {
            if (total <= keep_) break;
            total -= it->second.bytes;
            entries_.erase(it);
        }
    }

    void SetKeepBytes(size_t keepBytes) {
        keep_ = keepBytes;
        Trim();
    }
    void Clear() { entries_.clear(); }

  private:
    struct Entry {
        std::shared_ptr<const FileBytes> file;
        int variant;
        std::shared_ptr<Data> data;
        size_t bytes;
        uint64_t lastUse;
    };
    using Map = std::unordered_multimap<uint64_t, Entry>;
    Map entries_;
    size_t keep_;
    uint64_t clock_ = 0;
};

}  // namespace platform
