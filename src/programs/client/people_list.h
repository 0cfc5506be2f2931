// The chat room's people list: an "_AOL_Listbox" whose items are the member and then the
// people in the room with him. Each item's data is the address of a record in the client's
// memory, which another program reads with ReadProcessMemory: at +24 the record holds a
// pointer P, and the name lies at P + 6, ended by a NUL. A double click opens the member
// window of the person selected a moment later.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "programs/client/aol_program.h"
#include "programs/client/client_window.h"

namespace jelt::programs::client {

class PeopleList final : public ClientWindow {
 public:
  explicit PeopleList(AolProgram& program) : program_(program) {}

  // Who is in the room besides the member.
  void SetPeople(const std::vector<std::string>& people);
  // The member and the people with him, as the list shows them; the selected one, or -1.
  const std::vector<std::string>& Names() const { return names_; }
  int Selected() const { return selected_; }

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  // Writes a name's record into the client's memory; returns its address.
  static std::uint32_t WriteRecord(const std::string& name);
  LRESULT Select(WPARAM index);
  void OpenMemberWindow();

  AolProgram& program_;
  std::vector<std::string> names_;  // Windows-1252
  std::vector<std::uint32_t> records_;
  int selected_ = -1;
};

}  // namespace jelt::programs::client
