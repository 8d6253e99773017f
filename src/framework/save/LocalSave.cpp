/*
 * Forwards reads and writes to the current PrefsStore, which is looked up anew on each call.
 * Booleans travel as integer entries, while doubles and 64-bit integers travel as strings through
 * NumberText.
 */
#include "framework/save/LocalSave.h"

#include "framework/save/NumberText.h"
#include "platform/store/PrefsStore.h"

namespace Tallow {

using Engine::PrefsStore;

void LocalSave::DeleteAll() { PrefsStore::Current().DeleteAll(); }
void LocalSave::DeleteKey(std::string_view key) { PrefsStore::Current().DeleteKey(key); }
bool LocalSave::HasKey(std::string_view key) { return PrefsStore::Current().HasKey(key); }
bool LocalSave::Flush() { return PrefsStore::Current().Flush(); }

int32_t LocalSave::GetInt(std::string_view key, int32_t defaultValue) {
    return PrefsStore::Current().GetInt(key, defaultValue);
}
void LocalSave::SetInt(std::string_view key, int32_t value) { PrefsStore::Current().SetInt(key, value); }

float LocalSave::GetFloat(std::string_view key, float defaultValue) {
    return PrefsStore::Current().GetFloat(key, defaultValue);
}
void LocalSave::SetFloat(std::string_view key, float value) { PrefsStore::Current().SetFloat(key, value); }

std::string LocalSave::GetString(std::string_view key, std::string_view defaultValue) {
    return PrefsStore::Current().GetString(key, defaultValue);
}
void LocalSave::SetString(std::string_view key, std::string_view value) { PrefsStore::Current().SetString(key, value); }

std::optional<std::string> LocalSave::FindString(std::string_view key) {
    auto entry = PrefsStore::Current().Get(key);
    if (!entry) return std::nullopt;
    // An entry of another kind gives nothing, so list keys fall back to their default just as for
    // an absent key.
    if (auto* s = std::get_if<std::string>(&*entry)) return std::move(*s);
    return std::nullopt;
}

// A stored 2 reads false even when the default is true; the default counts only through the
// integer passed to GetInt.
bool LocalSave::GetBool(std::string_view key, bool defaultValue) { return GetInt(key, defaultValue ? 1 : 0) == 1; }
void LocalSave::SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

// The default takes the same trip through text as a stored value, so 0.30000000000000004 comes
// back as 0.3. Text that fails to parse gives 0.0, not the default.
double LocalSave::GetDouble(std::string_view key, double val) {
    NumberText::DoubleBuffer buffer;
    std::string text = GetString(key, NumberText::FormatDouble(val, buffer));
    return NumberText::ParseDouble(text).value_or(0.0);
}

void LocalSave::SetDouble(std::string_view key, double val) {
    // The formatted view may point into this buffer, so it must live until SetString returns.
    NumberText::DoubleBuffer buffer;
    SetString(key, NumberText::FormatDouble(val, buffer));
}

// Decimal digits hold any int64_t exactly, so unlike GetDouble this returns the default unrounded.
int64_t LocalSave::GetLong(std::string_view key, int64_t val) {
    std::string text = GetString(key, NumberText::FormatLong(val));
    return NumberText::ParseLong(text).value_or(0);
}

void LocalSave::SetLong(std::string_view key, int64_t val) { SetString(key, NumberText::FormatLong(val)); }

} // namespace Tallow
