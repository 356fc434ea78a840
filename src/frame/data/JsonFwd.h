#pragma once

// All that a record's header needs in order to declare `void MapFields(json::Mapper& map);`.
namespace json {
class Mapper;
}
