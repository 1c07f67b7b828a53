// SPDX-License-Identifier: MIT
#include "registrystore.h"

#include <windows.h>

#include <utility>
#include <vector>

namespace cirranox {

QString registryKeyPath()
{
    return QStringLiteral("Software\\%1\\%2\\%3")
        .arg(settings::kFolder, settings::kApplication, settings::kSection);
}

RegistryStore::RegistryStore(QString path) : path_(std::move(path)) {}

namespace {

const wchar_t* wide(const QString& text)
{
    return reinterpret_cast<const wchar_t*>(text.utf16());
}

class Key
{
public:
    Key() = default;
    ~Key()
    {
        if (handle_)
            RegCloseKey(handle_);
    }
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;
    HKEY* out() { return &handle_; }
    HKEY get() const { return handle_; }

private:
    HKEY handle_ = nullptr;
};

QString readValue(HKEY key, const QString& name)
{
    DWORD type = REG_NONE;
    DWORD bytes = 0;
    if (RegQueryValueExW(key, wide(name), nullptr, &type, nullptr, &bytes) != ERROR_SUCCESS ||
        type != REG_SZ || bytes > DWORD(kMaxRegistryValueBytes))
        return {};
    // Room for a terminator the writer may have left out.
    std::vector<wchar_t> text(bytes / sizeof(wchar_t) + 1, L'\0');
    DWORD read = bytes;
    // Another type or a longer value written since the size was asked.
    if (RegQueryValueExW(key, wide(name), nullptr, &type, reinterpret_cast<BYTE*>(text.data()),
                         &read) != ERROR_SUCCESS ||
        type != REG_SZ)
        return {};
    const qsizetype chars = read / sizeof(wchar_t);
    qsizetype end = 0;
    while (end < chars && text[end] != L'\0')
        ++end;
    return QString::fromWCharArray(text.data(), end);
}

} // namespace

QStringList RegistryStore::read(const QList<settings::Key>& keys) const
{
    QStringList values;
    Key key;
    const bool open = RegOpenKeyExW(HKEY_CURRENT_USER, wide(path_), 0, KEY_QUERY_VALUE,
                                    key.out()) == ERROR_SUCCESS;
    for (settings::Key name : keys)
        values.append(open ? readValue(key.get(), QString(name.name)) : QString());
    return values;
}

bool RegistryStore::write(const QList<settings::Entry>& entries) const
{
    Key key;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, wide(path_), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_SET_VALUE, nullptr, key.out(), nullptr) != ERROR_SUCCESS)
        return false;
    bool all = true;
    for (const settings::Entry& entry : entries) {
        const QString name(entry.key.name);
        const DWORD bytes = DWORD((entry.value.size() + 1) * sizeof(wchar_t));
        all = RegSetValueExW(key.get(), wide(name), 0, REG_SZ,
                             reinterpret_cast<const BYTE*>(entry.value.utf16()),
                             bytes) == ERROR_SUCCESS &&
              all;
    }
    return all;
}

} // namespace cirranox
