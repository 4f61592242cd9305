/*
 * Packs a `ClipSet` into bytes and restores it. `Transfer` walks the fields in a fixed order
 * against either a `Writer`, which appends, or a `Reader`, which takes bytes off the front of its
 * view. `DecodeClips` then checks what the sampling code takes for granted, such as valid targets
 * and curves with keys.
 */
#include "engine/content/baked/clips.h"

#include <stdexcept>
#include <type_traits>

namespace nursery::baked {
namespace {

void Require(bool condition) {
    if (!condition) throw std::runtime_error("the baked clips are damaged");
}

class Writer {
public:
    std::string bytes;

    void Raw(const void* data, size_t size) { bytes.append(static_cast<const char*>(data), size); }
    // The count is the machine's own `size_t`, so writer and reader must agree on its width and
    // byte order.
    void Count(const auto& list) {
        const size_t count = list.size();
        Raw(&count, sizeof count);
    }
};

class Reader {
public:
    std::string_view bytes;

    void Raw(void* data, size_t size) {
        Require(size <= bytes.size());
        std::copy_n(bytes.data(), size, static_cast<char*>(data));
        bytes.remove_prefix(size);
    }
    void Count(auto& list) {
        size_t count = 0;
        Raw(&count, sizeof count);
        // Each element takes at least one byte, so a count above the bytes left must be damage.
        // Checking before `resize` keeps a bad count from asking for a huge amount of memory.
        Require(count <= bytes.size());
        list.resize(count);
    }
};

/// One walk over the fields serves both writing and reading, so the two cannot drift apart.
template <class Stream, class T>
void Transfer(Stream& stream, T& item) {
    using Type = std::remove_const_t<T>;
    // The comma fold runs from left to right, so the order of the arguments is the order in the
    // file.
    const auto fields = [&stream](auto&... field) { (Transfer(stream, field), ...); };
    // Numbers, enums and `Key` go as raw memory, so a change to the layout of `Key` changes the
    // format. Strings and vectors reach the last branch: "abc" becomes a count of 3 and then three
    // single characters.
    if constexpr (std::is_trivially_copyable_v<Type>) {
        stream.Raw(&item, sizeof item);
    } else if constexpr (std::is_same_v<Type, Curve>) {
        fields(item.target, item.channel, item.keys);
    } else if constexpr (std::is_same_v<Type, ClipEvent>) {
        fields(item.time, item.name);
    } else if constexpr (std::is_same_v<Type, Clip>) {
        fields(item.name, item.length, item.curves, item.events);
    } else if constexpr (std::is_same_v<Type, ClipSet>) {
        fields(item.targets, item.clips);
    } else {
        stream.Count(item);
        for (auto& element : item) Transfer(stream, element);
    }
}

// `target` is used as an index and `Sample` reads the first or last key without asking, so a curve
// that fails here must not get through.
void Check(const Curve& curve, int targetCount) {
    const int channel = static_cast<int>(curve.channel);
    Require(curve.target >= 0 && curve.target < targetCount);
    Require(channel >= 0 && channel < kChannelCount && !curve.keys.empty());
}

}  // namespace

const Clip* ClipSet::Find(std::string_view name) const {
    // A binary search, which relies on `clips` being in order of name. It lands on the first name
    // not less than `name`, hence the second comparison.
    const auto found = std::ranges::lower_bound(clips, name, {}, &Clip::name);
    return found != clips.end() && found->name == name ? &*found : nullptr;
}

std::string EncodeClips(const ClipSet& set) {
    Writer writer;
    Transfer(writer, set);
    return std::move(writer.bytes);
}

ClipSet DecodeClips(std::string_view bytes) {
    Reader reader{bytes};
    ClipSet set;
    Transfer(reader, set);
    // Bytes left over mean that the data does not have the expected shape, even if each read
    // succeeded.
    Require(reader.bytes.empty());
    for (const Clip& clip : set.clips) {
        // Written this way round, the test refuses NaN as well as negative lengths.
        Require(clip.length >= 0);
        for (const Curve& curve : clip.curves) Check(curve, static_cast<int>(set.targets.size()));
    }
    return set;
}

}  // namespace nursery::baked
