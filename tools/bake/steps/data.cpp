/*
 * Converts YAML to compact JSON by walking the parsed tree, and can list the texts of a JSON
 * document. Syntax errors, repeated keys and bad UTF-8 met while converting come out as a
 * ContentError that names the file.
 */
#include "tools/bake/steps/data.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <nlohmann/json.hpp>

#include "engine/content/baked/files.h"
#include "engine/content/content_error.h"

namespace nursery::bake {
namespace {

using Json = nlohmann::ordered_json;

// JSON's own grammar decides what a plain scalar is: 1.50 becomes the number 1.5, while 007 and
// yes stay text. A failed parse gives a discarded value, which is neither a number nor a truth
// value.
Json ScalarOf(const YAML::Node& node) {
    // yaml-cpp gives quoted scalars this tag.
    const bool isQuoted = node.Tag() == "!";
    if (isQuoted) return node.Scalar();
    Json value = Json::parse(node.Scalar(), nullptr, false);
    return value.is_number() || value.is_boolean() ? value : Json(node.Scalar());
}

Json ValueOf(const YAML::Node& node) {
    if (node.IsScalar()) return ScalarOf(node);
    if (node.IsNull()) return nullptr;
    Json value = node.IsMap() ? Json::object() : Json::array();
    for (const auto& entry : node) {
        // For a map, insertion reports a key that is already there, so a repeated key is an error
        // instead of a silent loss.
        if (node.IsSequence()) {
            value.push_back(ValueOf(entry));
        } else if (!value.emplace(entry.first.as<std::string>(), ValueOf(entry.second)).second) {
            throw YAML::Exception(entry.first.Mark(), fmt::format("\"{}\" is given twice", entry.first.Scalar()));
        }
    }
    return value;
}

// Goes depth first and takes values only, not the keys of objects.
void CollectTexts(const Json& value, std::vector<std::string>& texts) {
    if (value.is_string()) texts.push_back(value.get<std::string>());
    if (!value.is_structured()) return;
    for (const Json& child : value) CollectTexts(child, texts);
}

}  // namespace

std::string YamlAsJson(const std::filesystem::path& file) {
    try {
        return ValueOf(YAML::Load(baked::ReadPlainFile(file))).dump();
    } catch (const YAML::Exception& error) {
        // The parser counts lines from zero.
        throw ContentError(fmt::format("{}:{}: {}", file.string(), error.mark.line + 1, error.msg));
    } catch (const Json::exception&) {
        throw ContentError(fmt::format("{}: is not UTF-8", file.string()));
    }
}

std::vector<std::string> TextsIn(const std::string& json) {
    std::vector<std::string> texts;
    CollectTexts(Json::parse(json), texts);
    return texts;
}

}  // namespace nursery::bake
