#pragma once
// A window's fixed table of 16-bit signed integers, indexed 0..Rows-1 by 0..Columns-1, all 0
// when created. An index outside the bounds throws std::out_of_range. The cells come
// zero-filled from the system and take memory only where a row is written or read, so a
// table declared far larger than its use costs what is used.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <stdexcept>

namespace ui {

template <std::size_t Rows, std::size_t Columns>
class Table {
public:
    class Row {
    public:
        std::int16_t& operator[](std::size_t column) const { return cells_[checked(column, Columns)]; }
        static constexpr std::size_t size() { return Columns; }
        std::int16_t* begin() const { return cells_; }
        std::int16_t* end() const { return cells_ + Columns; }

    private:
        friend Table;
        explicit Row(std::int16_t* cells) : cells_(cells) {}
        std::int16_t* cells_;
    };

    class Iterator {
    public:
        Row operator*() const { return Row(cells_); }
        Iterator& operator++() {
            cells_ += Columns;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return cells_ != other.cells_; }

    private:
        friend Table;
        explicit Iterator(std::int16_t* cells) : cells_(cells) {}
        std::int16_t* cells_;
    };

    Table() : cells_(static_cast<std::int16_t*>(std::calloc(Rows * Columns, sizeof(std::int16_t)))) {
        if (!cells_) throw std::bad_alloc();
    }
    ~Table() { std::free(cells_); }
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    Row operator[](std::size_t row) const { return Row(cells_ + checked(row, Rows) * Columns); }
    static constexpr std::size_t size() { return Rows; }
    Iterator begin() const { return Iterator(cells_); }
    Iterator end() const { return Iterator(cells_ + Rows * Columns); }

private:
    static std::size_t checked(std::size_t index, std::size_t bound) {
        if (index >= bound) throw std::out_of_range("table index");
        return index;
    }

    std::int16_t* cells_;
};

}  // namespace ui
