#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/scene_manager.h"

namespace nursery {

/// One value that is kept as the text of one preference.
struct StoredField {
    std::string name;
    std::string key;
    std::type_index type;
    std::function<std::string()> write;
    /// Throws for a text that it cannot read, and then changes nothing.
    std::function<void(const std::string&)> read;
    std::function<void()> clear;
};

/// Keeps a component's fields in the preferences. They are written after every scene load, on pause and resume, and on
/// quit. A field that cannot be read gets its default, with a warning, and costs no other field.
class RecordStore : public Component {
protected:
    virtual std::vector<StoredField> Fields() = 0;
    /// Once the fields have been loaded or reset.
    virtual void SetupStartingProgressData() {}

    /// Loads the fields and begins to save them.
    void Open();
    void SaveAllFields();
    void SaveFieldsWhere(const std::function<bool(const StoredField&)>& isWanted);
    void ClearAllFields();

private:
    void LoadAllFields();
    void OnAppPause(bool) override { SaveAllFields(); }
    void OnAppQuit() override;
};

/// A store of which there is one, made and loaded on first use and kept across scenes.
template <class T>
class ProgressBase : public RecordStore {
public:
    static T& instance() {
        if (!p_instance) {
            p_instance = SceneManager::Persistent().Create("_progress").template Add<T>();
            p_instance->Open();
        }
        return *p_instance;
    }
    static T& GetInstance() { return instance(); }

    static void Save() { instance().SaveAllFields(); }
    /// Only the fields of that type.
    template <class TField>
    static void Save() {
        instance().SaveFieldsWhere([](const StoredField& field) { return field.type == typeid(TField); });
    }
    static void SaveField(std::string_view name) {
        instance().SaveFieldsWhere([name](const StoredField& field) { return field.name == name; });
    }

private:
    static inline Ref<T> p_instance;
};

}  // namespace nursery
