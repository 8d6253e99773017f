#pragma once

#include "framework/core/Event.h"
#include "framework/save/LocalSave.h"

#include <string>
#include <type_traits>
#include <utility>

namespace Tallow {

// A typed value bound to one key of the preferences store: read from the
// store when the key object is built, kept in memory, and written through on
// every set. An empty key makes a purely in-memory value.
//
// Only the concrete classes (IntCfgKey, DoubleCfgKey, ...) are built; each
// gives SaveVal and LoadVal its store encoding and loads in its own
// constructor, since a base constructor cannot reach the subclass's LoadVal.
// Construction never writes to the store.
template <typename T>
class CfgKey {
public:
    // Scalars travel by value, lists and strings by reference.
    using Arg = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

    virtual ~CfgKey() = default;
    CfgKey(const CfgKey&) = delete;
    CfgKey& operator=(const CfgKey&) = delete;

    const std::string& Key() const { return _key; }
    // The in-memory value; never reads the store.
    const T& Val() const { return _val; }

    // Writes through (when persistent), then raises OnChange(new, old) and
    // OnChange0, every time, also when the value is unchanged.
    void Val(T value) {
        if (_mIsPersistent) SaveVal(PrefKey(), value);
        T old = std::move(_val);
        _val = std::move(value);
        OnChange(_val, old);
        OnChange0();
    }

    const std::string& PrefKey() const { return _key; }

    virtual void SaveVal(const std::string& key, Arg val) {
        (void)key;
        (void)val;
    }
    virtual T LoadVal(const std::string& key, Arg defaultVal) {
        (void)key;
        return defaultVal;
    }
    // Writes the in-memory value again, after a list was changed in place.
    // An in-memory key has no entry to write.
    virtual void Save() {
        if (_mIsPersistent) SaveVal(PrefKey(), _val);
    }

    // Deletes the store entry; the in-memory value stays.
    void ClearData() {
        if (_mIsPersistent) LocalSave::DeleteKey(_key);
    }

protected:
    CfgKey(std::string key, T defaultVal)
        : _key(std::move(key)), _mIsPersistent(!_key.empty()), _val(std::move(defaultVal)) {}

    // Called by every concrete constructor, with _val still the default.
    void Load() {
        if (_mIsPersistent) _val = LoadVal(_key, _val);
    }

    std::string _key;
    bool _mIsPersistent;
    T _val;

public:
    Event<Arg, Arg> OnChange;
    Event<> OnChange0;
};

} // namespace Tallow
