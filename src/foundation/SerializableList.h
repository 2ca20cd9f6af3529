// A list and a dictionary that the binary record store writes and reads whole; they add
// nothing to the standard containers.
#pragma once

#include <map>
#include <vector>

namespace Brimlet {

template <class T>
class SerializableList : public std::vector<T> {
public:
    using std::vector<T>::vector;
};

template <class TKey, class TValue>
class SerializableDictionary : public std::map<TKey, TValue> {
public:
    using std::map<TKey, TValue>::map;
};

}  // namespace Brimlet
