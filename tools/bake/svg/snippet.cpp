/*
 * Cuts one object's drawing out of its SVG file and writes it as markup that needs nothing else
 * around it. The copy grows in a document of its own: the definitions first, then the groups from
 * the root down to the object, then its shapes. Copying an attribute that holds a reference also
 * copies the element it names into the definitions, and so on recursively. Ids are handed out
 * afresh in the order of first use, so the source's ids leave no trace.
 */
#include "tools/bake/svg/snippet.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "tools/bake/svg/values.h"

namespace nursery::bake {
namespace {

/// An object's opacity is applied by the game, and an artist may hide it from the browser's view only.
constexpr const char* kObjectStyle = ";opacity:1;display:inline;visibility:visible";

bool IsClipped(Element element) {
    return !Property(element, "clip-path").empty() || !Property(element, "mask").empty();
}

/// Whether the game would show an object at first, which is how a `<use>` of its parent draws it.
bool IsShownAtFirst(Element element) {
    if (!IsObject(element, false)) return true;
    const auto slot = element.parent().attribute("data-slot");
    // A parent's `data-slot` outranks the object's own `data-active`: with data-slot="happy" only
    // the object of that name is drawn. `empty()` asks whether the attribute is missing, so
    // data-slot="" still counts as a slot.
    return slot.empty() ? element.attribute("data-active").as_bool(true) : NameOf(element) == slot.value();
}

void SetTransform(Element copy, const Matrix& m) {
    // Cairo's order xx, yx, xy, yy is SVG's a, b, c, d. Adding 0.0 turns a negative zero into
    // zero; it would print as "-0" and make equal drawings differ.
    copy.append_attribute("transform") =
        fmt::format("matrix({} {} {} {} {} {})", m.xx, m.yx, m.xy, m.yy, m.x0 + 0.0, m.y0 + 0.0).c_str();
}

class Cutter {
public:
    Cutter(Library& library, bool inInterface, std::string skin)
        : _library(library), _inInterface(inInterface), _rigSkin(std::move(skin)) {}

    std::optional<Snippet> Cut(Element object) {
        for (Element above = object; !above.empty(); above = above.parent()) {
            if (!IsInSkin(above, _rigSkin)) return std::nullopt;
        }
        if (!CopyOwnShapes(object, CopyAncestry(object))) return std::nullopt;
        CopyStyles(object);
        std::ostringstream markup;
        _out.save(markup, "", pugi::format_raw | pugi::format_no_declaration);
        return Snippet{markup.str(), _hasFilter};
    }

private:
    /// Repeats the groups down to the object for the styles they hand on. Their poses are left out, except below a
    /// clip, which has to stay in its place.
    Element CopyAncestry(Element object) {
        std::vector<Element> chain;
        Element anchor = object;
        for (Element above = object; above.type() == pugi::node_element; above = above.parent()) {
            chain.insert(chain.begin(), above);
            // The walk goes upwards, so the outermost clipped group ends up as the anchor. Without
            // a clip it is the object itself.
            if (IsClipped(above)) anchor = above;
        }
        Element copy = _out.append_child("g");
        // Undoes the poses that are kept below the anchor and moves the pivot to the origin.
        // Without a clip, data-pivot="30 40" gives matrix(1 0 0 1 -30 -40).
        SetTransform(copy, (TransformUpTo(object, anchor) * PivotOf(object)).Inverse());
        bool isBelowAnchor = false;
        for (const Element group : chain) {
            copy = copy.append_child("g");
            CopyAttributes(group, copy, _rigSkin);
            if (!isBelowAnchor) copy.remove_attribute("transform");
            if (IsObject(group, false)) OverrideStyle(copy);
            // Set after the group is handled, so the anchor loses its transform too: the matrix
            // above is measured in the anchor's own coordinates.
            isBelowAnchor = isBelowAnchor || group == anchor;
        }
        return copy;
    }

    static void OverrideStyle(Element copy) {
        const std::string style = copy.attribute("style").value();
        copy.remove_attribute("style");
        // Within one style attribute the later declaration wins, so the override goes last. Its
        // leading semicolon ends a style that lacks one.
        copy.append_attribute("style") = (style + kObjectStyle).c_str();
    }

    bool CopyOwnShapes(Element group, Element into) {
        bool hasShapes = false;
        for (const Element child : group.children()) {
            if (!IsDrawn(child) || IsObject(child, _inInterface) || !IsInSkin(child, _rigSkin)) continue;
            if (Is(child, "g")) {
                const Element copy = into.append_child("g");
                CopyAttributes(child, copy, _rigSkin);
                // The call stands first in the `||`, or groups that follow a shape would be left
                // empty.
                hasShapes = CopyOwnShapes(child, copy) || hasShapes;
            } else {
                CopyWhole(child, into, _rigSkin);
                hasShapes = true;
            }
        }
        return hasShapes;
    }

    Element CopyWhole(Element source, Element into, const std::string& skin) {
        if (source.type() != pugi::node_element) return into.append_copy(source);
        if (Is(source, "image")) throw Mistake(source, "<image> is not baked; draw it with shapes");
        _hasFilter = _hasFilter || Is(source, "filter");
        const Element copy = into.append_child(source.name());
        CopyAttributes(source, copy, skin);
        for (const Element child : source.children()) {
            const bool isOmitted = IsMarker(child) || HasClass(child, "guide") || Is(child, "defs") ||
                                   std::string_view(child.name()).find(':') != std::string_view::npos;
            // Only children are tested, so an element that a reference names is copied even if it
            // would start hidden. A nested `<defs>` can be left out because what is needed from it
            // arrives through Define.
            if (!isOmitted && IsInSkin(child, skin) && IsShownAtFirst(child)) CopyWhole(child, copy, skin);
        }
        return copy;
    }

    void CopyAttributes(Element source, Element copy, const std::string& skin) {
        for (const auto attribute : source.attributes()) {
            const std::string_view name = attribute.name();
            if (name == "href" || name == "xlink:href") {
                copy.append_attribute("href") = Define(source, attribute.value(), skin).c_str();
            } else if (name != "id" && !name.starts_with("data-") && !name.starts_with("xmlns") &&
                       name.find(':') == name.npos) {
                copy.append_attribute(attribute.name()) = DefineUrls(source, attribute.value(), skin).c_str();
            }
        }
    }

    std::string DefineUrls(Element source, std::string text, const std::string& skin) {
        constexpr std::string_view kOpening = "url(";
        // Turns "url('#a')" into "url(#d0)". The search resumes at the replaced text, which cannot
        // hold another "url(".
        for (auto start = text.find(kOpening); start != text.npos; start = text.find(kOpening, start)) {
            start += kOpening.size();
            const auto length = text.find(')', start) - start;
            std::string reference = text.substr(start, length);
            std::erase_if(reference, [](char c) { return c == '"' || c == '\'' || c == ' '; });
            text.replace(start, length, Define(source, reference, skin));
        }
        return text;
    }

    /// Outside a rig, a `<use>` of a rig's part picks its skin with `data-skin`, or gets the default.
    static std::string SkinFor(Element from, Element target, const std::string& skin) {
        // A skin already chosen is passed on unchanged. Otherwise data-skins="pink blue" in the
        // target's file gives pink by default, and a Mistake for data-skin="green".
        const auto skins = Words(target.root().first_child().attribute("data-skins").value());
        if (!skin.empty() || skins.empty()) return skin;
        std::string wanted = from.attribute("data-skin").as_string(skins[0].c_str());
        if (std::ranges::count(skins, wanted) == 0) {
            throw Mistake(from, fmt::format("no skin \"{}\" among {}", wanted, fmt::join(skins, ", ")));
        }
        return wanted;
    }

    /// Copies what a reference means into the definitions, once, and gives the reference to the copy.
    std::string Define(Element from, std::string_view reference, const std::string& outerSkin) {
        const Element target = _library.Resolve(from, reference);
        const std::string skin = SkinFor(from, target, outerSkin);
        // Has to come before the lookup: an element still being copied already has an id and would
        // be found there.
        if (_open.contains(target)) throw Mistake(from, fmt::format("\"{}\" leads back to itself", reference));
        // The id is formatted before the insertion, so the first is d0. Copying may add further
        // entries, but a std::map keeps `entry` valid. One element used in two skins gets two
        // copies.
        const auto [entry, isNew] = _ids.try_emplace({target, skin}, fmt::format("d{}", _ids.size()));
        if (isNew) {
            _open.insert(target);
            Element copy = IsInSkin(target, skin) ? CopyWhole(target, _defs, skin) : _defs.append_child("g");
            copy.append_attribute("id") = entry->second.c_str();
            // Closed before the styles are copied, as a rule in them may refer to this very
            // element.
            _open.erase(target);
            CopyStyles(target);
        }
        return "#" + entry->second;
    }

    void CopyStyles(Element around) {
        // The file is marked before its rules are read: a url() in them can lead through Define
        // back to here and would recurse without end.
        if (!_styledFiles.insert(around.root()).second) return;
        for (const Element style : _library.StylesAround(around)) {
            const std::string rules = DefineUrls(style, style.text().get(), _rigSkin);
            _defs.append_child("style").text() = rules.c_str();
        }
    }

    Library& _library;
    bool _inInterface;
    std::string _rigSkin;
    pugi::xml_document _out;
    Element _defs = _out.append_child("defs");
    std::map<std::pair<Element, std::string>, std::string> _ids;
    std::set<Element> _open;
    std::set<Element> _styledFiles;
    bool _hasFilter = false;
};

}  // namespace

std::optional<Snippet> CutSnippet(Library& library, Element object, bool inInterface, const std::string& skin) {
    return Cutter(library, inInterface, skin).Cut(object);
}

}  // namespace nursery::bake
