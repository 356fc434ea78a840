#pragma once

#include <sstream>

#include "match/layers/PanelManager.h"
#include "support/BoardTest.h"

/// For boards of up to four columns that are looked at rather than played. A spare move is kept out of the way, in the
/// top right corner, so that they need none of their own to escape the shuffle.
class SmallBoardTest : public BoardTest {
protected:
    /// A stage without refill.
    Stage Closed(Rows rows) {
        m_columns = std::ssize(CellsOf(rows[0]));
        for (auto column = m_columns; column < 5; ++column) rows[0] += " .";
        rows[0] += " P P O P";
        return WithoutRefill(rows);
    }

    /// A stage that refills every column.
    Stage Open(Rows rows) {
        Stage stage = Closed(std::move(rows));
        stage.defaultSpawnLine.flip();
        return stage;
    }

    /// The picture without that corner.
    Rows Shown() const {
        Rows rows = Picture();
        for (std::string& row : rows) {
            const std::vector<std::string> cells = CellsOf(row);
            row = cells[0];
            for (int column = 1; column < m_columns; ++column) row += " " + cells[column];
        }
        return rows;
    }

    /// Has a bare layer serve for each of those types, so that a test sees the cell's own rules and none of theirs.
    static void UseBareLayers(std::initializer_list<PanelType> types, bool solid) {
        static const Template open{"Open", [](Node& node) { node.Add<Panel>(); }};
        static const Template block{"Solid", [](Node& node) {
                                        Panel& layer = node.Add<Panel>();
                                        layer.ItemExist = layer.PanelDestroy = false;
                                    }};
        auto& rows = PanelManager::Instance()->List_Panel;
        for (PanelType type : types) rows.insert(rows.begin(), {type, solid ? &block : &open});
    }

    static std::vector<std::string> CellsOf(const std::string& row) {
        std::istringstream text(row);
        return {std::istream_iterator<std::string>(text), {}};
    }

private:
    std::ptrdiff_t m_columns = 0;
};
