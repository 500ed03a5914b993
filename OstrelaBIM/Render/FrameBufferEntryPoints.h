/*
 * Keeps in one table the addresses of the OpenGL functions that build, bind, check, copy and
 * delete frame buffers. Users reach it through a read-only accessor and test FrameBufferAvailable
 * first, since a pointer is null until it has been fetched.
 */
#pragma once
// The frame-buffer entry points, fetched by LoadFrameBufferEntryPoints with a context current.
#include <GL/gl.h>
#include <GL/glext.h>

struct CFrameBufferEntryPoints {
  PFNGLDELETEFRAMEBUFFERSPROC DeleteFramebuffers = nullptr;
  PFNGLGENFRAMEBUFFERSPROC GenFramebuffers = nullptr;
  PFNGLBINDFRAMEBUFFERPROC BindFramebuffer = nullptr;
  PFNGLDRAWBUFFERSPROC DrawBuffers = nullptr;
  PFNGLFRAMEBUFFERTEXTURE2DPROC FramebufferTexture2D = nullptr;
  PFNGLCHECKFRAMEBUFFERSTATUSPROC CheckFramebufferStatus = nullptr;
  PFNGLGENRENDERBUFFERSPROC GenRenderbuffers = nullptr;
  PFNGLBINDRENDERBUFFERPROC BindRenderbuffer = nullptr;
  PFNGLRENDERBUFFERSTORAGEPROC RenderbufferStorage = nullptr;
  PFNGLRENDERBUFFERSTORAGEMULTISAMPLEPROC RenderbufferStorageMultisample = nullptr;
  PFNGLFRAMEBUFFERRENDERBUFFERPROC FramebufferRenderbuffer = nullptr;
  PFNGLDELETERENDERBUFFERSPROC DeleteRenderbuffers = nullptr;
  PFNGLBLITFRAMEBUFFERPROC BlitFramebuffer = nullptr;
  // Fetched apart from the others and may stay null while they are all present; then
  // MultisampleFrameBuffer stays false.
  PFNGLTEXIMAGE2DMULTISAMPLEPROC TexImage2DMultisample = nullptr;
};
const CFrameBufferEntryPoints& FrameBufferEntryPoints();
