// The machine's microphone, MP3 encoder and players for the recorder and the
// alert sounds, installed for the life of the object.
#pragma once

class TSystemAudio final {
 public:
  TSystemAudio();
  ~TSystemAudio();
  TSystemAudio(const TSystemAudio&) = delete;
  TSystemAudio& operator=(const TSystemAudio&) = delete;
};
