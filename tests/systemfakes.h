#pragma once

#include "platform/launcher.h"
#include "platform/systemstore.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <map>
#include <set>
#include <string>
#include <vector>

// A configuration store of fixed values below HKEY_LOCAL_MACHINE that behaves like the registry:
// names compare exactly, and a value that does not fit the caller's buffer fails to read.
// Records the keys opened, the access asked for and the keys closed.
class FakeStore : public platform::SystemStore
{
public:
    struct Value
    {
        std::uint32_t type;
        std::string bytes;
    };

    void set(const std::string &keyPath, const std::string &name, std::uint32_t type, std::string bytes)
    {
        keys[keyPath][name] = {type, std::move(bytes)};
    }

    bool openKey(std::int32_t root, const std::string &keyPath, std::uint32_t access, Key &key) override
    {
        opened.push_back(keyPath);
        accessAsked.push_back(access);
        if (root != platform::store::localMachine || !keys.contains(keyPath))
            return false;
        openKeys.push_back(keyPath);
        key = openKeys.size();
        return true;
    }

    bool queryValue(Key key, const std::string &name, unsigned char *buffer, std::uint32_t &size,
                    std::uint32_t &type) override
    {
        const auto &values = keys.at(openKeys.at(key - 1));
        const auto value = values.find(name);
        if (value == values.end() || value->second.bytes.size() > size)
            return false;
        std::memcpy(buffer, value->second.bytes.data(), value->second.bytes.size());
        size = static_cast<std::uint32_t>(value->second.bytes.size());
        type = value->second.type;
        return true;
    }

    void closeKey(Key key) override { closed.push_back(key); }

    // Every key that was opened and has been closed exactly once.
    bool allKeysClosed() const
    {
        std::vector<Key> handedOut(openKeys.size());
        std::iota(handedOut.begin(), handedOut.end(), Key{1});
        std::vector<Key> sorted = closed;
        std::sort(sorted.begin(), sorted.end());
        return sorted == handedOut;
    }

    std::map<std::string, std::map<std::string, Value>> keys;
    std::vector<std::string> opened;
    std::vector<std::uint32_t> accessAsked;
    std::vector<std::string> openKeys;
    std::vector<Key> closed;
};

// Ordinary files and startable programs by name. Records every file test and every start.
class FakeLauncher : public platform::Launcher
{
public:
    bool isOrdinaryFile(const std::string &path) const override
    {
        tested.push_back(path);
        return files.contains(path);
    }

    bool start(const std::string &path) override
    {
        if (!programs.contains(path))
            return false;
        started.push_back(path);
        return true;
    }

    std::set<std::string> files;
    std::set<std::string> programs;
    mutable std::vector<std::string> tested;
    std::vector<std::string> started;
};
