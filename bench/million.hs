-- A list of ten million cells built by Church numerals and walked: the
-- bits 1, 0, 1 and then ten million zeros before the last one; the value's
-- low eight bits, 5, are the exit status.
import System.Exit

ten :: (a -> a) -> a -> a
ten f x = f (f (f (f (f (f (f (f (f (f x)))))))))

thousand :: (a -> a) -> a -> a
thousand f = ten (ten (ten f))

bits :: () -> [Bool]
bits _ = True : False : True : ten (thousand (thousand (False :))) [True]

-- The value of the bits, lowest first, modulo 256, after walking them all.
low :: Int -> Int -> [Bool] -> Int
low acc _ [] = acc
low acc w (b : rest) = acc `seq` w `seq` low (if b && w < 256 then acc + w else acc) (if w < 256 then 2 * w else w) rest

main :: IO ()
main = exitWith (ExitFailure (low 0 1 (bits ()) `mod` 256))
