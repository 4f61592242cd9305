/*
 * Lets a test bake an SVG and then ask about nodes, pictures and single texels of the result.
 * `Bake` comes first, since the lookups read the art and the name that it leaves behind.
 */
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/content/baked/names.h"
#include "tests/support/bakery.h"

namespace nursery {

/// Bakes one SVG and looks into the result.
class BakeFixture : public testing::Test {
protected:
    void Bake(const std::string& name, const std::string& body, const std::string& rootAttributes = "") {
        // A rig is a folder with a "rig.svg" in it, while other art is a file of its own name.
        bakery.WriteSvg(name + (name.starts_with("rigs/") ? "/rig.svg" : ".svg"), body, rootAttributes);
        if (const std::string complaint = bakery.Bake(); !complaint.empty()) throw std::runtime_error(complaint);
        art = baked::ReadArt(bakery.Baked().ArtFile(name));
        _name = name;
    }

    const baked::Node& Node(const std::string& path) const { return art.nodes.at(baked::FindNode(art, path)); }
    const baked::Picture& Picture(const std::string& path) const { return art.pictures.at(Node(path).picture); }

    /// As "rrggbbaa".
    std::string Texel(int page, int x, int y) const {
        const std::string bytes = baked::ReadPacked(bakery.Baked().PageFile(_name, page));
        // Texels lie row by row, four bytes each: in a page 8 wide, the one at x 3, y 2 starts at
        // byte 4 * (2 * 8 + 3) = 76.
        const std::string texel = bytes.substr(4 * (static_cast<std::size_t>(y) * art.pages.at(page).width + x), 4);
        return fmt::format("{:02x}", fmt::join(std::vector<unsigned char>(texel.begin(), texel.end()), ""));
    }

    /// What a picture shows at a place given in pixels from its pivot, y down.
    std::string ColourAt(const baked::Picture& picture, float x, float y) const {
        const baked::Box& box = picture.bounds;
        const float across = (x / 100 - box.x) / box.width;
        // The box is in units of 100 pixels with y up, so y changes sign. For a box from -0.5 with
        // height 1, y = -50 gives 0, the top row, and y = 0 gives 0.5.
        const float down = (y / 100 + box.y + box.height) / box.height;
        if (across < 0 || across >= 1 || down < 0 || down >= 1) return "00000000";
        return Texel(picture.page, picture.x + int(across * float(picture.width)),
                     picture.y + int(down * float(picture.height)));
    }

    static std::string Text(baked::Point point) { return fmt::format("{} {}", Rounded(point.x), Rounded(point.y)); }
    static std::string Text(const baked::Box& box) {
        return Text(baked::Point{box.x, box.y}) + " " + Text(baked::Point{box.width, box.height});
    }

    Bakery bakery;
    baked::Art art;

private:
    // Adding zero turns a negative zero into a plain one, so -0.0002 prints as "0" and not "-0".
    static double Rounded(float value) { return std::round(value * 1000.0) / 1000 + 0.0; }

    std::string _name;
};

}  // namespace nursery
