#pragma once

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/errors.h"

namespace brim::libs {

// Reads come from one array and writes go to the other, until the two change places.
template <class T>
class PrimitiveDoubleBuffer {
public:
    explicit PrimitiveDoubleBuffer(int size) : _read(size), _write(size) {}

    T operator[](int index) const { return _read.at(index); }
    void Set(int index, T value) { _write.at(index) = std::move(value); }
    T GetWriteValue(int index) const { return _write.at(index); }
    void SwapBuffers() { _read.swap(_write); }

private:
    std::vector<T> _read;
    std::vector<T> _write;
};

// A ring of slots: write the value, then call Next. It is indexed and walked by slot, not from the oldest.
template <class T>
class CircularArray {
public:
    explicit CircularArray(int numItems) {
        if (numItems < 1) {
            throw ArgumentOutOfRangeException("numItems can't be negative or 0.");
        }
        Items.resize(numItems);
    }

    int Length() const { return static_cast<int>(Items.size()); }
    int Count() const { return IsLoaded ? Length() : CurrentIndex; }

    decltype(auto) Value() { return Items[CurrentIndex]; }
    decltype(auto) CurrentValue() { return (*this)[CurrentIndex]; }
    decltype(auto) operator[](int index) { return Items[Checked(index)]; }

    void Next() {
        if (++CurrentIndex >= Length()) {
            IsLoaded = true;
            CurrentIndex = 0;
        }
    }

    // The slots keep their values.
    void Clear() {
        CurrentIndex = 0;
        IsLoaded = false;
    }

    void SetAll(const T& value) {
        std::fill(Items.begin(), Items.end(), value);
        CurrentIndex = 0;
        IsLoaded = true;
    }

    auto begin() const { return Items.begin(); }
    auto end() const { return Items.begin() + Count(); }

    // For a walk spread over several calls. One that has ended can start again at once.
    CircularArray& GetEnumerator() { return *this; }
    bool MoveNext() {
        EnumeratorIndex = EnumeratorIndex + 1 < Count() ? EnumeratorIndex + 1 : -1;
        return EnumeratorIndex >= 0;
    }
    decltype(auto) Current() { return (*this)[EnumeratorIndex]; }
    void Reset() { EnumeratorIndex = -1; }

    int CurrentIndex = 0;
    int EnumeratorIndex = -1;
    bool IsLoaded = false;  // The cursor has been all the way round.
    std::vector<T> Items;

private:
    int Checked(int index) const {
        if (index < 0) {
            throw ArgumentOutOfRangeException("Indexer cannot be less than 0.");
        }
        if (index >= Length()) {
            throw ArgumentOutOfRangeException(
                "Indexer cannot be greater than or equal to the number of items in the collection.");
        }
        return index;
    }
};

// One slot for each value of an enumeration that is numbered from 0.
template <NamedEnum TEnum, class TValue>
class EnumDictionary {
public:
    int Length() const { return static_cast<int>(_slots.size()); }
    TValue& operator[](int index) { return _slots.at(index); }
    const TValue& operator[](int index) const { return _slots.at(index); }

private:
    std::array<TValue, EnumEntries(TEnum{}).size()> _slots{};
};

}  // namespace brim::libs
